import { act, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { describe, expect, it } from "vitest";
import { Modal } from "./Modal";

function Opener() {
  const [shown, setShown] = useState(false);
  return (
    <>
      <button type="button">Elsewhere</button>
      <button type="button" onClick={() => setShown(true)}>
        Preview
      </button>
      <Modal show={shown} onHide={() => setShown(false)} title="Preview">
        <button type="button">Print</button>
      </Modal>
    </>
  );
}

describe("the focus around a dialog", () => {
  it.each([
    ["straight from the press", false],
    // A button that is busy while the dialog's content loads is disabled, and the browser takes
    // the focus off it: the dialog opens with the focus on the page.
    ["after the opener lost the focus while it loaded", true],
  ])("goes back to the control that opened it %s", async (_case, lostFocus) => {
    const user = userEvent.setup();
    render(<Opener />);
    const opener = screen.getByRole("button", { name: "Preview" });
    await user.click(screen.getByRole("button", { name: "Elsewhere" }));
    opener.focus();
    if (lostFocus) act(() => opener.blur());
    act(() => opener.click());
    expect(screen.getByRole("button", { name: "Print" })).toHaveFocus();
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(opener).toHaveFocus();
  });
});
