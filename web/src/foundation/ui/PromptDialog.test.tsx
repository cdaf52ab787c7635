import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";
import "../i18n/i18n";
import { checkLinkAddress, normaliseLinkAddress } from "./linkAddress";
import { PromptDialog } from "./PromptDialog";

const refusal = (value: string) => (checkLinkAddress(value) === null ? null : "Not a web address");

describe("PromptDialog", () => {
  it("opens with its text selected and submits the trimmed, normalised value", async () => {
    const onSubmit = vi.fn();
    render(
      <PromptDialog
        title="Link"
        label="Address"
        initialValue="old.example"
        validate={refusal}
        normalise={normaliseLinkAddress}
        onSubmit={onSubmit}
        onCancel={() => {}}
      />,
    );
    const input = screen.getByLabelText("Address") as HTMLInputElement;
    expect(input.id).toBe("qv-prompt-input");
    expect([input.selectionStart, input.selectionEnd]).toEqual([0, "old.example".length]);
    expect(document.activeElement).toBe(input);
    await userEvent.keyboard("  example.com/docs  {Enter}");
    expect(onSubmit.mock.calls).toEqual([["https://example.com/docs"]]);
  });

  it("never submits a refused value: the message shows, the field keeps the focus, typing clears it", async () => {
    const onSubmit = vi.fn();
    render(
      <PromptDialog
        label="Address"
        help="A web address"
        validate={refusal}
        onSubmit={onSubmit}
        onCancel={() => {}}
      />,
    );
    const input = screen.getByLabelText("Address");
    expect(screen.getByText("A web address")).toBeTruthy();
    await userEvent.type(input, " JavaScript:alert(1)");
    await userEvent.click(screen.getByRole("button", { name: "OK" }));
    expect(onSubmit).not.toHaveBeenCalled();
    expect(screen.getByRole("alert").textContent).toBe("Not a web address");
    expect(screen.queryByText("A web address")).toBeNull();
    expect(document.activeElement).toBe(input);
    await userEvent.type(input, "x");
    expect(screen.queryByRole("alert")).toBeNull();
    expect(screen.getByText("A web address")).toBeTruthy();
  });

  it("cancels from its cancel button and disables both buttons while processing", async () => {
    const onCancel = vi.fn();
    const { rerender } = render(<PromptDialog onSubmit={() => {}} onCancel={onCancel} />);
    await userEvent.click(screen.getByRole("button", { name: "Cancel" }));
    expect(onCancel).toHaveBeenCalledTimes(1);
    rerender(<PromptDialog processing confirmLabel="Save" onSubmit={() => {}} onCancel={onCancel} />);
    expect(screen.getByRole("button", { name: "Cancel" })).toHaveProperty("disabled", true);
    expect(screen.getByRole("button", { name: "Save" })).toHaveProperty("disabled", true);
  });
});
