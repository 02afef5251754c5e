#include "drucker.h"

namespace dosalix::ui {

std::optional<QString> QtDrucker::drucke(QWidget&) { return QStringLiteral("TODO"); }

} // namespace dosalix::ui
