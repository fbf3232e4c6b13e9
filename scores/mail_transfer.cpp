// SPDX-FileCopyrightText: 2026 Hollowick
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mail_transfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>

#include <dlfcn.h>

#include <cstddef>
#include <vector>

namespace lumbra {
namespace {

constexpr char module_name[] = "lumbra-mail.so";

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

// A build's programs find the module in the stage folder, their run path;
// an installed game beside itself or in its private library folder.
QStringList module_candidates()
{
    QStringList folders{QCoreApplication::applicationDirPath()};
    folders += program_library_folders();
    folders.append(QStringLiteral(LUMBRA_INSTALLED_MODULE_DIR));
    QStringList candidates;
    for (const QString& folder : std::as_const(folders)) {
        candidates.append(QDir(folder).filePath(QString::fromLatin1(module_name)));
    }
    return candidates;
}

}  // namespace

RunMailTransfer load_mail_transfer(QString* why)
{
    static QMutex mutex;
    static RunMailTransfer loaded = nullptr;
    const QMutexLocker lock(&mutex);
    if (loaded != nullptr) {
        return loaded;
    }
    QString reason = QStringLiteral("%1 is in none of its folders").arg(QString::fromLatin1(module_name));
    for (const QString& candidate : module_candidates()) {
        if (!QFile::exists(candidate)) {
            continue;
        }
        // Kept for the rest of the run: a transfer may still be on its way.
        void* module = dlopen(QFile::encodeName(candidate).constData(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            reason = QString::fromLocal8Bit(dlerror());
            continue;
        }
        loaded = reinterpret_cast<RunMailTransfer>(dlsym(module, mail_transfer_entry));
        if (loaded != nullptr) {
            return loaded;
        }
        reason = QString::fromLocal8Bit(dlerror());
    }
    if (why != nullptr) {
        *why = reason;
    }
    return nullptr;
}

}  // namespace lumbra
