// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStringList>

#include <dlfcn.h>

#include <cstddef>
#include <vector>

namespace lumbra {
namespace {

// The folders the program's own libraries are looked up in: its run path
// (a build's stage folder), LD_LIBRARY_PATH and the system's. Asked of the
// loader, as a module loaded by name from a library (such as a sanitizer's
// runtime) would not search the program's run path.
QStringList program_library_folders()
{
    void* program = dlopen(nullptr, RTLD_NOW);
    QStringList folders;
    Dl_serinfo size{};
    if (program != nullptr && dlinfo(program, RTLD_DI_SERINFOSIZE, &size) == 0) {
        std::vector<std::max_align_t> buffer(size.dls_size / sizeof(std::max_align_t) + 1);
        auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
        if (dlinfo(program, RTLD_DI_SERINFOSIZE, info) == 0 && dlinfo(program, RTLD_DI_SERINFO, info) == 0) {
            for (unsigned int i = 0; i < info->dls_cnt; ++i) {
                folders.append(QFile::decodeName(info->dls_serpath[i].dls_name));
            }
        }
    }
    if (program != nullptr) {
        dlclose(program);
    }
    return folders;
}

// A build's programs find the modules in the stage folder, their run path;
// an installed game beside itself or in its private library folder.
QStringList module_candidates(const QString& name)
{
    QStringList folders{QCoreApplication::applicationDirPath()};
    folders += program_library_folders();
    folders.append(QStringLiteral(LUMBRA_INSTALLED_MODULE_DIR));
    QStringList candidates;
    for (const QString& folder : std::as_const(folders)) {
        // An empty or relative entry of LD_LIBRARY_PATH names the current
        // folder, which anyone may have filled.
        if (QDir::isAbsolutePath(folder)) {
            candidates.append(QDir(folder).filePath(name));
        }
    }
    return candidates;
}

}  // namespace

void* module_entry(const char* module_name, const char* entry, QString* why)
{
    static QMutex mutex;
    const QMutexLocker lock(&mutex);
    QString reason = QStringLiteral("%1 is in none of its folders").arg(QString::fromLatin1(module_name));
    for (const QString& candidate : module_candidates(QString::fromLatin1(module_name))) {
        // Never closed: what the module made may still be in use. A module
        // loaded before is found again without a second load.
        if (!QFile::exists(candidate)) {
            continue;
        }
        void* module = dlopen(QFile::encodeName(candidate).constData(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            reason = QString::fromLocal8Bit(dlerror());
            continue;
        }
        if (void* address = dlsym(module, entry)) {
            return address;
        }
        reason = QString::fromLocal8Bit(dlerror());
    }
    if (why != nullptr) {
        *why = reason;
    }
    return nullptr;
}

}  // namespace lumbra
