#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace dosalix::ui {

// One of the program's pictures, read by its file's suffix; at this size when
// one is given and the file has another.
QImage liesBild(const QString& datei, QSize groesse = QSize());

// A picture drawn on the window like a label: stretched to the control or at
// its own pixel size. Clickable; whether a click does anything is the window's.
class Bild : public QWidget {
    Q_OBJECT
public:
    enum class Darstellung { Gestreckt, Originalgroesse };
    Bild(const QString& ressource, Darstellung darstellung, QWidget* parent);

    // Whether a click does something: then screen readers meet the picture
    // as a link they can follow, otherwise as a graphic.
    [[nodiscard]] bool istVerweis() const;
    // The picture's file; for screens from 150 % up "@2x" before its extension.
    [[nodiscard]] const QString& ressource() const { return ressource_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString ressource_;
    QPixmap bild_;      // decoded when first painted at a scale
    qreal bildDpr_ = 0; // the scale bild_ was decoded for
    QSize bildGroesse_; // and its pixel size when stretched
    Darstellung darstellung_;
};

// A straight line one pixel wide in the window-text colour.
class Linie : public QWidget {
public:
    explicit Linie(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

// A rectangle filled with solid white and a one-pixel border in the
// window-text colour.
class Rechteck : public QWidget {
public:
    explicit Rechteck(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

// Makes a control that has no click of its own (a label) clickable: a left
// click that is released over the control runs the action.
class Klick : public QObject {
public:
    Klick(QWidget* element, std::function<void()> aktion);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    std::function<void()> aktion_;
};

} // namespace dosalix::ui
