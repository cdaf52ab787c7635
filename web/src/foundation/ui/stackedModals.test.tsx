import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { describe, expect, it, vi } from "vitest";
import { Modal } from "./Modal";

function Stacked({ onSave, onOuterHide }: { onSave: (name: string) => void; onOuterHide: () => void }) {
  const [inner, setInner] = useState(false);
  const [name, setName] = useState("");
  return (
    <Modal show onHide={onOuterHide} title="Book">
      <input aria-label="Book search" />
      <button type="button" onClick={() => setInner(true)}>
        Add
      </button>
      <Modal
        show={inner}
        onHide={() => setInner(false)}
        title="Entry"
        footer={
          <button type="button" onClick={() => onSave(name)}>
            Save
          </button>
        }
      >
        <input aria-label="Name" value={name} onChange={(event) => setName(event.target.value)} />
      </Modal>
    </Modal>
  );
}

describe("a modal over another modal", () => {
  it("keeps the focus and the typing in the upper dialog, whose Save answers", async () => {
    const user = userEvent.setup();
    const onSave = vi.fn();
    render(<Stacked onSave={onSave} onOuterHide={vi.fn()} />);
    await user.click(screen.getByRole("button", { name: "Add" }));
    const name = screen.getByRole("textbox", { name: "Name" });
    expect(name).toHaveFocus();
    await user.type(name, "Depot");
    expect(name).toHaveValue("Depot");
    await user.click(screen.getByRole("button", { name: "Save" }));
    expect(onSave).toHaveBeenCalledWith("Depot");
    // Tab still goes round the upper dialog only.
    const upper = screen.getByRole("dialog", { name: "Entry" });
    for (let press = 0; press < 4; press += 1) {
      await user.tab();
      expect(upper).toContainElement(document.activeElement as HTMLElement);
    }
  });

  it("closes only the upper dialog on Escape, and gives the focus back below", async () => {
    const user = userEvent.setup();
    const onOuterHide = vi.fn();
    render(<Stacked onSave={vi.fn()} onOuterHide={onOuterHide} />);
    const add = screen.getByRole("button", { name: "Add" });
    await user.click(add);
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("dialog", { name: "Entry" })).toBeNull();
    expect(onOuterHide).not.toHaveBeenCalled();
    expect(add).toHaveFocus();
    await user.keyboard("{Escape}");
    expect(onOuterHide).toHaveBeenCalledTimes(1);
  });
});
