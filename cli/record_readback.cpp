/*
 * Runs the filter's dialog on the die alone, copies the record from it and cancels, while a guard
 * object holds the earlier selection and restores it on every way out. The look and the Cancel
 * press are set up before get_parameters, which is what opens the dialog.
 */
#include "cli/record_readback.h"

#include <vector>

#include "cli/dialog_fields.h"

namespace tessarion_cli {

namespace {

// The selection Go left, which the plate's files show, put back once the
// die has been selected for the dialog.
class SelectionKept {
public:
    explicit SelectionKept(simhost::Document& document) : document_(document)
    {
        document_.for_each([this](simhost::Art& art) {
            if (art.attributes & kHostArtSelected) selected_.push_back(&art);
        });
    }
    ~SelectionKept()
    {
        // Without this the die would stay selected even when it was not in the saved list.
        document_.deselect_all();
        for (simhost::Art* art : selected_) {
            art->attributes |= kHostArtSelected;
            document_.note_selected(*art);
        }
    }
    SelectionKept(const SelectionKept&) = delete;
    SelectionKept& operator=(const SelectionKept&) = delete;

private:
    simhost::Document& document_;
    // Plain pointers, so no saved object may be deleted while the guard lives.
    std::vector<simhost::Art*> selected_;
};

} // namespace

std::optional<JobRecord> read_back_record(simhost::SimHost& host, simhost::Filter& filter, simhost::Art& die)
{
    const SelectionKept kept(host.document());
    host.document().deselect_all();
    simhost::Document::set_selected(die, true);

    // Stays empty unless the look callback runs.
    std::optional<JobRecord> shown;
    host.user().clear();
    host.user().look([&shown](const simhost::Dialog& dialog) { shown = JobRecord::from_dialog(dialog); });
    host.user().press(kCancelItem);
    host.get_parameters(filter);
    host.user().clear();
    return shown;
}

} // namespace tessarion_cli
