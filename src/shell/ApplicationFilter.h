#pragma once
/// An event filter over the whole application, installed once: the filter
/// is a child of the application, found again by its name.

#include <QCoreApplication>
#include <QObject>
#include <QString>

/// Installs a `Filter` (made with the application as its parent) on the
/// application, unless one named `name` is there already.
template <class Filter>
void InstallApplicationFilterOnce(const char* name) {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application || application->findChild<QObject*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)) return;
  auto* filter = new Filter(application);
  filter->setObjectName(QString::fromLatin1(name));
  application->installEventFilter(filter);
}
