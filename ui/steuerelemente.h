#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace dosalix::ui {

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
    QPixmap bild_; // decoded on first paint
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

} // namespace dosalix::ui
