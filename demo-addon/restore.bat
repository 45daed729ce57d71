# The demo add-on's restore: brings back the cab view that was in place before
# the last switch, as recorded in this folder.
if [ -f last-cabview.txt ]; then
    cp last-cabview.txt current-cabview.txt
else
    echo "Varlo Cab" > current-cabview.txt
fi
echo "$(date '+%Y-%m-%d %H:%M:%S') restored $(cat current-cabview.txt)" >> cabview-log.txt
