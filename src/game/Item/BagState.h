#pragma once
// What the hero's containers hold, read from the item registry (ItemMgr): each registered item
// lies in the open cell of its container that its server record names. The counts, free cells
// and finds that the game layer and the panels ask for come from here, whatever tab or page the
// bag panel shows; the pages (gameui/Item) only draw it. Main thread only.

#include "game/Item/ClientItem.h"

class BagState {
public:
    static constexpr int kBagCells = 140;
    static constexpr int kStorageCells = 110;
    static constexpr int kTempBagCells = 30;
    static constexpr int kZORBagCells = 49;

    // The cells of a container (0 for worn equipment and the unused locations).
    static int cellCount(int location);
    // The open cells: the hero's own counts for bag and storage, every cell of the temporary and
    // companion bags; none while there is no hero.
    static int enabledCells(int location);
    // Open cells that no item lies in.
    static int freeCells(int location);
    // The first open cell without an item, -1 when none.
    static int getFirstFreeCell(int location);
    // Neither the bag nor the temporary bag has a free open cell.
    static bool bagsFull();

    // Amounts of that row in a container, expired stacks left out.
    static int getItemCount(int location, int itemDataId);
    // Stacks without a time limit only.
    static int getItemNoRemaintimeCount(int location, int itemDataId);
    // Bag plus temporary bag, expired stacks left out.
    static int getItemCountInBag(int itemDataId);
    // Whether a container holds an item of that use type.
    static bool isItemInItemPage(int location, int useType);
    // The item of that server id in that container, or null.
    static ClientItem* getClientItemByDBID(int location, long long id);

    // Whether the item lies in an open cell of its container (worn pieces: never).
    static bool isPlaced(const ClientItem& item);
};
