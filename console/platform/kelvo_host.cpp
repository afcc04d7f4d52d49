/*
 * Loads the voice library at run time, resolves its factory and wraps the control it makes; each
 * public call goes straight to that control, with addresses passed as Latin-1 C strings. open
 * gives null at the first failing step: the load, the symbol or a null control. The QLibrary is
 * kept for the host's life; a host built from a ready control has none.
 */
#include "platform/kelvo_host.h"

#include "kelvo/kelvo.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

std::unique_ptr<KelvoHost> KelvoHost::open(const QString &libraryPath)
{
    auto library = std::make_unique<QLibrary>(libraryPath);
    if (!library->load())
        return nullptr;
    const auto create = reinterpret_cast<KelvoCreateFunction>(library->resolve(KelvoCreateSymbol));
    if (!create)
        return nullptr;
    // The factory is called with a null argument; the control it returns is owned here.
    std::unique_ptr<KelvoControl> control(create(nullptr));
    if (!control)
        return nullptr;
    return std::unique_ptr<KelvoHost>(new KelvoHost(std::move(library), std::move(control)));
}

KelvoHost::KelvoHost(std::unique_ptr<KelvoControl> control) : control_(std::move(control)) {}

KelvoHost::KelvoHost(std::unique_ptr<QLibrary> library, std::unique_ptr<KelvoControl> control)
    : library_(std::move(library)), control_(std::move(control))
{
}

KelvoHost::~KelvoHost()
{
    // The control is destroyed first, while the library that holds its code is still owned.
    control_.reset();
}

void KelvoHost::Init()
{
    control_->Init();
}

void KelvoHost::Start()
{
    control_->Start();
}

void KelvoHost::Stop()
{
    control_->Stop();
}

// The addresses cross as Latin-1 texts: dotted decimal needs no more.
void KelvoHost::AddDestIp(const QString &ipaddr)
{
    control_->AddDestIp(ipaddr.toLatin1().constData());
}

void KelvoHost::DelDestIp(const QString &ipaddr)
{
    control_->DelDestIp(ipaddr.toLatin1().constData());
}

void KelvoHost::ListenTo(const QString &ipaddr)
{
    control_->ListenTo(ipaddr.toLatin1().constData());
}

void KelvoHost::ListenExit(const QString &ipaddr)
{
    control_->ListenExit(ipaddr.toLatin1().constData());
}

QString KelvoLibraryPath()
{
    // An empty VOQ_KELVO counts as unset.
    const QString configured = qEnvironmentVariable("VOQ_KELVO");
    if (!configured.isEmpty())
        return configured;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libkelvo.so"));
}
