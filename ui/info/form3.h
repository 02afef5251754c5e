#pragma once

#include "platform/dienste.h"

#include <QWidget>

namespace dosalix::ui {

class Form3 : public QWidget {
public:
    explicit Form3(Plattformdienste dienste);

private:
    Plattformdienste dienste_;
};

} // namespace dosalix::ui
