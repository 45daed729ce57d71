#include "common/HandOff.h"

#include <QTimer>

namespace HandOffDetail {

void unload(QWidget &window)
{
    // Stopped before anything else, so that no tick reaches a window that is
    // on its way out.
    for (QTimer *timer : window.findChildren<QTimer *>())
        timer->stop();

    // Hidden, not closed: the target is already showing, and a close would
    // count as the user closing the tool's last window.
    window.hide();
    window.deleteLater();
}

} // namespace HandOffDetail
