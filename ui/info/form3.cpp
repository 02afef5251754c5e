#include "form3.h"

namespace dosalix::ui {

Form3::Form3(Plattformdienste dienste) : QWidget(nullptr), dienste_(std::move(dienste)) {
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_DeleteOnClose);
}

} // namespace dosalix::ui
