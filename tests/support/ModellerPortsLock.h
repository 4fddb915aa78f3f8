#pragma once

#include <QString>

// The modeller link uses the fixed ports 5100 and 5200, and several checkouts may run
// their tests on one machine at once. Every test that opens those ports (a test modeller,
// or an editor started in modeller mode) holds this machine-wide lock for as long as it
// uses them; a ctest resource lock alone serialises one test run only.
class ModellerPortsLock
{
public:
    ModellerPortsLock(); // waits until the lock is free
    ~ModellerPortsLock();
    ModellerPortsLock(const ModellerPortsLock &) = delete;
    ModellerPortsLock &operator=(const ModellerPortsLock &) = delete;

    static QString lockFilePath();

private:
    int m_fd = -1;
};
