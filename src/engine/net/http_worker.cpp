/*
 * Runs many transfers on one thread through curl's multi interface. Other threads only queue
 * orders under the mutex and wake the worker, which takes them over, moves every transfer on,
 * finishes those that ended and sleeps until something happens.
 */
#include "engine/net/http_worker.h"

#include <curl/curl.h>

#include <climits>
#include <functional>

#include "engine/net/http_transfer.h"

namespace engine {

HttpWorker::HttpWorker() : _multi(curl_multi_init()), _thread(std::bind_front(&HttpWorker::Work, this)) {}

HttpWorker::~HttpWorker() {
    _thread.request_stop();
    curl_multi_wakeup(_multi);
    // The join comes first because `_running` belongs to the worker thread. The handles must then
    // leave the multi handle before it is cleaned up.
    _thread.join();
    while (!_running.empty()) Remove(_running.begin()->first);
    curl_multi_cleanup(_multi);
}

void HttpWorker::Start(std::shared_ptr<HttpTransfer> transfer) {
    Give({Order::Kind::Start, std::move(transfer)});
}

void HttpWorker::Abandon(std::shared_ptr<HttpTransfer> transfer) {
    Give({Order::Kind::Abandon, std::move(transfer)});
}

void HttpWorker::Give(Order order) {
    const std::lock_guard lock(_mutex);
    _orders.push_back(std::move(order));
    // A wake-up sent while the worker is not yet polling makes its next poll return at once, so an
    // order given between FollowOrders and the poll is not left lying.
    curl_multi_wakeup(_multi);
}

void HttpWorker::Work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        FollowOrders();
        int runningCount = 0;
        curl_multi_perform(_multi, &runningCount);
        CollectFinished();
        // Returns early for traffic, for a transfer's own timers and for a wake-up.
        curl_multi_poll(_multi, nullptr, 0, INT_MAX, nullptr);
    }
}

void HttpWorker::FollowOrders() {
    std::unique_lock lock(_mutex);
    // Taking the whole queue keeps the lock short, and callers can queue more while these orders
    // are carried out in the order given.
    const std::vector<Order> orders = std::exchange(_orders, {});
    lock.unlock();

    for (const auto& [kind, transfer] : orders) {
        if (kind == Order::Kind::Abandon) {
            Remove(transfer->Easy());
        } else if (curl_multi_add_handle(_multi, transfer->Easy()) == CURLM_OK) {
            _running.emplace(transfer->Easy(), transfer);
        } else {
            transfer->Finish(CURLE_FAILED_INIT);
        }
    }
}

void HttpWorker::CollectFinished() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Removing the transfer frees the message.
        const CURLcode code = message->data.result;
        Remove(message->easy_handle)->Finish(code);
    }
}

std::shared_ptr<HttpTransfer> HttpWorker::Remove(void* easy) {
    auto entry = _running.extract(easy);
    // An order to abandon may arrive after the transfer has finished, or after it failed to start;
    // then there is nothing to remove.
    if (!entry) return nullptr;
    curl_multi_remove_handle(_multi, easy);
    return std::move(entry.mapped());
}

}  // namespace engine
