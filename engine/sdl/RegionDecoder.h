#pragma once
// Decodes sprite regions on two threads of its own, off the frame: each job cuts its regions of one
// atlas sheet from the files of the sheet's frames that hold them (RegionCut.h; a folder's names are
// read once), or from the whole sheet for those no file holds, converted to one pixel format. Jobs
// end in the order they finish; the caller takes the finished ones when it likes, or waits for them.
//
// It touches no renderer, so what it gives is surfaces; making textures of them is the caller's.
#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/sprite/RegionCut.h"

namespace engine {

class RegionDecoder {
  public:
    // What to cut: a frame of the sheet, or a part of one.
    using Ask = FrameBox;
    struct Cut {
        SDL_Surface* surface = nullptr;  // owned by the taker; null when nothing could be read
        SDL_Rect frame{};                // the frame's pixels within the surface
        bool opaque = false;             // every pixel of the frame fully opaque
    };
    struct Job {
        std::string sheet;
        std::vector<Ask> asks;
        // The share of the sheet's pixels the regions keep on each side: below 1 for a window that
        // shows the canvas smaller than its art, so a region costs only the memory it can show.
        float detail = 1;
        // Filled by the decoder, one for each ask in order.
        std::vector<Cut> cuts;
        std::string error;  // why the sheet could not be read, if it had to be
    };

    explicit RegionDecoder(Uint32 pixel_format);
    ~RegionDecoder();  // drops what is still queued and frees what was not taken
    RegionDecoder(const RegionDecoder&) = delete;
    RegionDecoder& operator=(const RegionDecoder&) = delete;

    // Queues the job's regions, all of one sheet.
    void add(Job job);
    // The jobs finished since the last take; waits for every job added when `wait_for_all`.
    std::vector<Job> take_finished(bool wait_for_all);
    bool idle() const;

  private:
    void work();
    void decode(Job& job);
    // The frames of the sheet that have a file of their own; listed once, then never changed.
    const std::vector<FrameBox>& frame_files(const std::string& sheet);

    const Uint32 format_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<Job> queued_;
    std::vector<Job> done_;
    int running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;  // started with the first job
    std::mutex listing_mutex_;
    std::map<std::string, std::vector<FrameBox>> listed_;  // by sheet
};

}  // namespace engine
