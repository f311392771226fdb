#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class HttpTransfer;

// The thread that runs all asynchronous transfers side by side. It sleeps while there are none, and its end drops those
// that are left without waiting for their servers.
class HttpWorker {
public:
    HttpWorker();
    ~HttpWorker();

    void Start(std::shared_ptr<HttpTransfer> transfer);
    // Closes the transfer's connection. It will never finish.
    void Abandon(std::shared_ptr<HttpTransfer> transfer);

private:
    struct Order {
        enum class Kind { Start, Abandon };
        Kind kind;
        std::shared_ptr<HttpTransfer> transfer;
    };

    void Give(Order order);
    void Work(const std::stop_token& stop);
    void FollowOrders();
    void CollectFinished();
    std::shared_ptr<HttpTransfer> Remove(void* easy);

    void* _multi;
    std::mutex _mutex;
    std::vector<Order> _orders;
    // By the library's handle. Worker thread only.
    std::map<void*, std::shared_ptr<HttpTransfer>> _running;
    std::jthread _thread;
};

}  // namespace engine
