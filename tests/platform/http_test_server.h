// A small HTTP server on the loopback for the comms client's tests: each
// connection's request (headers and a Content-Length body) is kept, and the
// handler's reply is written back in pieces of a chosen size before the
// connection closes. Connections that send nothing (a reachability test's
// connect) are closed and not kept.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// One thread accepts connections and gives each its own worker thread, so two requests can be read
// and answered at the same time. The tests' thread shares only the stop flag and, under the mutex,
// the kept requests with them.
class HttpTestServer {
public:
    struct Request {
        std::string head;   // request line and headers
        std::string body;
    };
    // The whole reply (status line, headers and body) to a request.
    using Handler = std::function<std::string(const Request&)>;

    explicit HttpTestServer(Handler handler, size_t pieceSize = 0, int pieceDelayMs = 0)
        : m_Handler(std::move(handler)), m_uPieceSize(pieceSize), m_iPieceDelayMs(pieceDelayMs)
    {
        m_iSocket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const int yes = 1;
        setsockopt(m_iSocket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // No port is set in the address, so bind takes a free one from the system and getsockname
        // below reads back which. Listening begins before the thread starts, so a client may
        // connect to Url() as soon as the constructor returns.
        bind(m_iSocket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_iSocket, 16);
        socklen_t length = sizeof address;
        getsockname(m_iSocket, reinterpret_cast<sockaddr*>(&address), &length);
        m_iPort = ntohs(address.sin_port);
        m_Thread = std::thread([this] { Serve(); });
    }

    ~HttpTestServer()
    {
        // The flag ends the loops of Serve and Answer. The listening socket is closed only after
        // the join, when no thread polls it any more.
        m_bStop = true;
        m_Thread.join();
        close(m_iSocket);
    }

    std::string Url(const std::string& path = "/") const
    {
        return "http://127.0.0.1:" + std::to_string(m_iPort) + path;
    }

    std::vector<Request> Requests()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Requests;
    }

private:
    void Serve()
    {
        std::vector<std::thread> workers;
        while (!m_bStop) {
            pollfd waiting{m_iSocket, POLLIN, 0};
            // The 20 ms limit lets the loop look at m_bStop again while no one connects.
            if (poll(&waiting, 1, 20) <= 0)
                continue;
            const int client = accept(m_iSocket, nullptr, nullptr);
            if (client >= 0)
                workers.emplace_back([this, client] { Answer(client); });
        }
        // Workers use this object's members, so Serve ends only after the last of them. Joining
        // m_Thread therefore waits for the workers too.
        for (std::thread& worker : workers)
            worker.join();
    }

    void Answer(int client)
    {
        Request request;
        std::string received;
        size_t headEnd = std::string::npos;
        size_t wanted = 0;
        char buffer[4096];
        while (!m_bStop) {
            pollfd readable{client, POLLIN, 0};
            if (poll(&readable, 1, 20) <= 0)
                continue;
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            received.append(buffer, static_cast<size_t>(got));
            if (headEnd == std::string::npos && (headEnd = received.find("\r\n\r\n")) != std::string::npos) {
                request.head = received.substr(0, headEnd);
                const size_t field = LowerCase(request.head).find("content-length:");
                // LowerCase keeps the length, so the position found there also fits the original
                // head. The field name with its colon is 15 characters; for "Content-Length: 4"
                // the rest is " 4", and stoul skips the space.
                wanted = field == std::string::npos ? 0 : std::stoul(request.head.substr(field + 15));
            }
            // The 4 is the blank line's "\r\n\r\n" between head and body. Without a
            // Content-Length, wanted is 0 and the request is whole once its head is.
            if (headEnd != std::string::npos && received.size() >= headEnd + 4 + wanted) {
                request.body = received.substr(headEnd + 4, wanted);
                break;
            }
        }
        if (headEnd != std::string::npos) {
            {
                // The request is kept before any of the reply goes out, so a client that has its
                // reply finds the request in Requests(). The lock ends before the handler runs, so
                // handlers of two connections may overlap.
                std::lock_guard<std::mutex> lock(m_Mutex);
                m_Requests.push_back(request);
            }
            const std::string reply = m_Handler(request);
            // A size of 0 sends the reply in one piece. With 10 bytes and a size of 3 the pieces
            // are 3, 3, 3 and 1.
            const size_t piece = m_uPieceSize == 0 ? reply.size() : m_uPieceSize;
            for (size_t sent = 0; sent < reply.size(); sent += piece) {
                // MSG_NOSIGNAL turns a send to a client that has gone into an error result instead
                // of a signal that would end the test program.
                send(client, reply.data() + sent, std::min(piece, reply.size() - sent), MSG_NOSIGNAL);
                if (m_iPieceDelayMs > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(m_iPieceDelayMs));
            }
        }
        close(client);
    }

    static std::string LowerCase(std::string text)
    {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    Handler m_Handler;
    size_t m_uPieceSize;
    int m_iPieceDelayMs;
    int m_iSocket = -1;
    int m_iPort = 0;
    std::atomic<bool> m_bStop{false};
    std::mutex m_Mutex;
    std::vector<Request> m_Requests;
    std::thread m_Thread;
};
