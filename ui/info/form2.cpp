#include "form2.h"

namespace dosalix::ui {

Form2::Form2(Plattformdienste dienste) : QWidget(nullptr), dienste_(std::move(dienste)) {
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
}

} // namespace dosalix::ui
