#include "steuerelemente.h"

#include <QAccessibleWidget>
#include <QFile>
#include <QImageReader>
#include <QMetaMethod>
#include <QMouseEvent>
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
    if (!objekt->isWidgetType())
        return nullptr;
    if (klasse == QLatin1String(Bild::staticMetaObject.className()))
        return new BildZugang(static_cast<Bild*>(objekt));
    // The program's windows are plain widgets, which screen readers would
    // otherwise meet as a filler rather than as a window with a title.
    auto* widget = static_cast<QWidget*>(objekt);
    if (klasse == QLatin1String("QWidget") && widget->isWindow() && !widget->parentWidget())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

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
    // The pictures are PNG files (Qt reads them without a plugin) stored at the
    // size each window shows them, with a second file of twice the size for
    // screens from 150 % up ("@2x" before the extension). At 100 % and 200 %
    // a picture is decoded once, when it is first painted, and drawn unscaled;
    // at other scales it is scaled smoothly from the nearest file.
    if (bild_.isNull()) {
        const qreal dpr = devicePixelRatioF();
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
        QImageReader leser(datei);
        const QSize geraet = (QSizeF(size()) * dpr).toSize();
        if (darstellung_ == Darstellung::Gestreckt && leser.size() != geraet)
            leser.setScaledSize(geraet);
        const QImage bild = leser.read();
        if (bild.isNull())
            return;
        bild_ = QPixmap::fromImage(bild);
        bild_.setDevicePixelRatio(darstellung_ == Darstellung::Gestreckt ? dpr : dateiDpr);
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
