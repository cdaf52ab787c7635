import { act, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import type { DocumentFormConfig } from "../../api/documentSchemas";
import { newDocumentLine } from "../../model/documentForm";
import { LineDetailsPopover } from "./LineDetailsPopover";

const config = {
  defaultLedgerAccountId: "8000",
  ledgerAccounts: [{ id: "8000", code: "8000", name: "Revenue" }],
} as unknown as DocumentFormConfig;

const nextFrame = () => act(() => new Promise<void>((resolve) => requestAnimationFrame(() => resolve())));

function openBox() {
  const onClose = vi.fn();
  render(
    <div>
      <div data-testid="page-scroller" />
      <LineDetailsPopover
        anchor={new DOMRect(10, 10, 300, 30)}
        line={newDocumentLine(0)}
        config={config}
        onChange={() => {}}
        onClose={onClose}
      />
    </div>,
  );
  return onClose;
}

describe("LineDetailsPopover closing on scroll", () => {
  it("ignores the scroll that was pending when it opened, and closes on a later one", async () => {
    const onClose = openBox();
    // The scroll that brought the button into view is reported after the click opened the box.
    window.dispatchEvent(new Event("scroll"));
    expect(onClose).not.toHaveBeenCalled();
    await nextFrame();
    screen.getByTestId("page-scroller").dispatchEvent(new Event("scroll"));
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("stays open while its own field scrolls its text", async () => {
    const onClose = openBox();
    await nextFrame();
    screen.getByRole("textbox", { name: "Description…" }).dispatchEvent(new Event("scroll"));
    expect(onClose).not.toHaveBeenCalled();
  });
});
