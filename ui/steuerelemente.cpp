#include "steuerelemente.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace dosalix::ui {

Bild::Bild(const QString& ressource, Darstellung darstellung, QWidget* parent)
    : QWidget(parent), ressource_(ressource), darstellung_(darstellung) {}

void Bild::paintEvent(QPaintEvent*) {
    // The picture is decoded when it is first painted, at the size it is shown:
    // a JPEG of 1588 x 1048 pixels shown at 80 x 63 need not be decoded whole.
    if (bild_.isNull()) {
        QImageReader leser(ressource_);
        const qreal dpr = devicePixelRatioF();
        if (darstellung_ == Darstellung::Gestreckt && leser.size().isValid())
            leser.setScaledSize((QSizeF(size()) * dpr).toSize());
        leser.setAutoTransform(true);
        const QImage bild = leser.read();
        if (bild.isNull())
            return;
        bild_ = QPixmap::fromImage(bild);
        if (darstellung_ == Darstellung::Gestreckt)
            bild_.setDevicePixelRatio(dpr);
    }
    QPainter maler(this);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    if (darstellung_ == Darstellung::Gestreckt)
        maler.drawPixmap(rect(), bild_);
    else
        maler.drawPixmap(0, 0, bild_);
}

void Bild::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

Linie::Linie(QWidget* parent) : QWidget(parent) {}

void Linie::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), palette().color(QPalette::WindowText));
}

Rechteck::Rechteck(QWidget* parent) : QWidget(parent) {}

void Rechteck::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    maler.setPen(palette().color(QPalette::WindowText));
    maler.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace dosalix::ui
