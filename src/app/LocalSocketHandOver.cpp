/*
 * Implements both ends of the hand-over module: serve wraps an already listening descriptor in a
 * HandOverServer, giving null when it is refused, and send forwards to handOver.
 */
#include "app/LocalSocketHandOver.h"

#include "app/HandOver.h"

#include <utility>

std::unique_ptr<QObject> LocalSocketHandOver::serve(qintptr descriptor, std::function<void(const QString& path)> onFile)
{
    auto server = std::make_unique<HandOverServer>(std::move(onFile));
    if (!server->listen(descriptor))
        return nullptr;
    return server;
}

bool LocalSocketHandOver::send(const QString& socketPath, const QString& absolutePath)
{
    return handOver(socketPath, absolutePath);
}
