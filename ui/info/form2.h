#pragma once

#include "platform/dienste.h"

#include <QWidget>

namespace dosalix::ui {

class Form2 : public QWidget {
public:
    explicit Form2(Plattformdienste dienste);

private:
    Plattformdienste dienste_;
};

} // namespace dosalix::ui
