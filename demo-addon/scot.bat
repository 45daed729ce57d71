# The demo add-on's switch to the Scotsman Cab view. The add-on's own script copies
# cab files in the simulator's folders; this one only records the choice in
# this folder, so that a user sees it work.
if [ -f current-cabview.txt ]; then
    cp current-cabview.txt last-cabview.txt
fi
echo "Scotsman Cab" > current-cabview.txt
echo "$(date '+%Y-%m-%d %H:%M:%S') switched to Scotsman Cab" >> cabview-log.txt
