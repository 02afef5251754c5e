#include "steuerelemente.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

namespace dosalix::ui {

namespace {

// What a screen reader learns about a picture: a link (with an action that
// follows it) when a click does something, else a graphic; named by its
// accessible name, or by its tooltip when it has none.
class BildZugang : public QAccessibleWidget {
public:
    explicit BildZugang(Bild* bild) : QAccessibleWidget(bild, QAccessible::Graphic) {}

    QAccessible::Role role() const override {
        return bild()->istVerweis() ? QAccessible::Link : QAccessible::Graphic;
    }
    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Name && bild()->accessibleName().isEmpty())
            return bild()->toolTip();
        return QAccessibleWidget::text(art);
    }
    QStringList actionNames() const override {
        return bild()->istVerweis() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& aktion) override {
        if (aktion == pressAction() && bild()->istVerweis())
            emit bild()->clicked();
    }

private:
    Bild* bild() const { return static_cast<Bild*>(widget()); }
};

QAccessibleInterface* bildZugang(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String(Bild::staticMetaObject.className()))
        return new BildZugang(static_cast<Bild*>(objekt));
    return nullptr;
}

} // namespace

QImage liesBild(const QString& datei, QSize groesse) {
    // Read by the file's suffix alone: left to detect the format, Qt would
    // load every installed image plugin to ask whether it reads the file.
    QImageReader leser(datei, QFileInfo(datei).suffix().toLatin1());
    leser.setAutoDetectImageFormat(false);
    if (groesse.isValid() && leser.size() != groesse)
        leser.setScaledSize(groesse);
    return leser.read();
}

Bild::Bild(const QString& ressource, Darstellung darstellung, QWidget* parent)
    : QWidget(parent), ressource_(ressource), darstellung_(darstellung) {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(bildZugang);
        return true;
    }();
    Q_UNUSED(eingerichtet);
}

bool Bild::istVerweis() const {
    return isSignalConnected(QMetaMethod::fromSignal(&Bild::clicked));
}

void Bild::paintEvent(QPaintEvent*) {
    // The pictures are PNG or PPM files (Qt reads both without a plugin) stored at the
    // size each window shows them, with a second file of twice the size for
    // screens from 150 % up ("@2x" before the extension). At 100 % and 200 %
    // a picture is drawn unscaled; at other scales it is scaled smoothly from
    // the nearest file. The decoded picture is kept for the scale it was made
    // for and made anew when the scale of what it is drawn on changes: the
    // window moved to a screen of another scale, or it is drawn into an image
    // of another resolution for printing.
    QPainter maler(this);
    // The device the engine paints on: the window's backing store, or the
    // image or printer the window is rendered into.
    const QPaintDevice* geraet = maler.paintEngine() ? maler.paintEngine()->paintDevice() : nullptr;
    const qreal dpr = geraet ? geraet->devicePixelRatioF() : devicePixelRatioF();
    const QSize groesse =
        darstellung_ == Darstellung::Gestreckt ? (QSizeF(size()) * dpr).toSize() : QSize();
    if (bild_.isNull() || bildDpr_ != dpr || bildGroesse_ != groesse) {
        QString datei = ressource_;
        qreal dateiDpr = 1;
        if (dpr >= 1.5) {
            const qsizetype punkt = ressource_.lastIndexOf(QLatin1Char('.'));
            const QString doppelt = QString(ressource_).insert(punkt, QStringLiteral("@2x"));
            if (punkt > 0 && QFile::exists(doppelt)) {
                datei = doppelt;
                dateiDpr = 2;
            }
        }
        const QImage bild = liesBild(datei, groesse);
        if (bild.isNull())
            return;
        bild_ = QPixmap::fromImage(bild);
        bild_.setDevicePixelRatio(darstellung_ == Darstellung::Gestreckt ? dpr : dateiDpr);
        bildDpr_ = dpr;
        bildGroesse_ = groesse;
    }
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

Klick::Klick(QWidget* element, std::function<void()> aktion)
    : QObject(element), aktion_(std::move(aktion)) {
    element->installEventFilter(this);
}

bool Klick::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::MouseButtonPress &&
        ereignis->type() != QEvent::MouseButtonRelease)
        return false;
    auto* maus = static_cast<QMouseEvent*>(ereignis);
    if (maus->button() != Qt::LeftButton)
        return false;
    if (ereignis->type() == QEvent::MouseButtonRelease &&
        static_cast<QWidget*>(objekt)->rect().contains(maus->position().toPoint()))
        aktion_();
    return true;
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
