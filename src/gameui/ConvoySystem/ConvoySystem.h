#pragma once
// The hero's escort: the carriage type and quality, the escort quest and whether a carriage
// follows the hero now. Teleports, flights, mounting, ladder duels and coolie actions ask it.

class ConvoySystem {
public:
    static ConvoySystem* Instance();
    // True while the hero escorts a carriage.
    bool getConvoyFlag() const;
    void setConvoyFlag(bool on);
};

// The one escort state of the client.
extern ConvoySystem gConvoySystem;
