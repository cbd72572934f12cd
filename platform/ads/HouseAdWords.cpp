#include "platform/ads/HouseAdWords.h"

namespace platform {

HouseAdWords house_ad_words(const std::string& language) {
    if (language == "Korean") {
        return {"펜로우: 상점에서 새 방 꾸미기가 기다려요!", "펜로우\n\n함께 놀아 줘서 고마워요!",
                "펜로우\n\n끝까지 보면 보상을 받아요", "펜로우\n\n짧은 영상 한 편"};
    }
    if (language == "Japanese") {
        return {"フェンロウ：ショップで新しいお部屋が待っています！",
                "フェンロウ\n\n遊んでくれてありがとう！", "フェンロウ\n\n最後まで見るとごほうびがもらえます",
                "フェンロウ\n\nちょっとした動画"};
    }
    if (language == "Thai") {
        return {"Fenlowe: ห้องแบบใหม่รอคุณอยู่ในร้านค้า!", "Fenlowe\n\nขอบคุณที่มาเล่นด้วยกัน!",
                "Fenlowe\n\nดูจนจบเพื่อรับรางวัล", "Fenlowe\n\nวิดีโอสั้น ๆ จากเรา"};
    }
    return {"Fenlowe: a new room look waits in the shop!", "Fenlowe\n\nThanks for playing!",
            "Fenlowe\n\nWatch to the end for your reward", "Fenlowe\n\nA short video from the house"};
}

}  // namespace platform
