#pragma once

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

// The child of `root` with this objectName; a missing one fails the test.
template <typename T>
T* FindChild(const QObject& root, const char* name) {
    T* child = root.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}
