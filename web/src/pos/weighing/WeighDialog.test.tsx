import { useState } from "react";
import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeShell } from "../../foundation/desktop/fakeShell";
import { WeighDialog, type WeighDialogProps } from "./WeighDialog";

function fakeScalePort(lines: string[]) {
  const requests: string[] = [];
  const port = {
    readable: new ReadableStream<Uint8Array>({
      start(controller) {
        for (const line of lines) controller.enqueue(new TextEncoder().encode(line));
      },
    }),
    writable: new WritableStream<Uint8Array>({
      write: (chunk) => void requests.push(new TextDecoder().decode(chunk)),
    }),
    getInfo: () => ({}),
    open: vi.fn(async () => {}),
    close: vi.fn(async () => {}),
  };
  return { port, requests };
}

function installSerial(ports: unknown[], requestPort = vi.fn()) {
  vi.stubGlobal(
    "navigator",
    Object.assign(Object.create(navigator), { serial: { getPorts: async () => ports, requestPort } }),
  );
  return requestPort;
}

const props = (fields: Partial<WeighDialogProps> = {}): WeighDialogProps => ({
  productName: "Gouda",
  weightUnit: "kg",
  unitLabel: "kg",
  unitPrice: 12.9,
  currency: "EUR",
  scale: { baudRate: 9600, request: "W" },
  amountFor: (weight) => Math.round(weight * 12.9 * 100) / 100,
  onWeigh: () => {},
  onCancel: () => {},
  ...fields,
});

afterEach(() => {
  delete window.__KESTRANE_INTERNALS__;
  delete window.__KESTRANE_SHELL__;
});

describe("WeighDialog", () => {
  it("fills 0.500 from a scale reading 500 g for a product sold per kg", async () => {
    const user = userEvent.setup();
    const { port, requests } = fakeScalePort(["ST,GS, 0.1", "00 kg\r\nUS,GS, 480 g\r\nST,GS, 500 g\r\n"]);
    installSerial([port]);
    const onWeigh = vi.fn();
    render(<WeighDialog {...props({ onWeigh })} />);
    expect(screen.getByText("€12.90 per kg")).toBeInTheDocument();
    expect(await screen.findByText("0.500 kg")).toBeInTheDocument();
    expect(screen.getByText("Settled")).toBeInTheDocument();
    expect(requests[0]).toBe("W\r\n");
    await user.click(screen.getByRole("button", { name: "Add 0.500 kg — €6.45" }));
    expect(onWeigh).toHaveBeenCalledWith(0.5);
  });

  it("asks for the scale once when none was chosen, and a cancelled picker keeps asking", async () => {
    const user = userEvent.setup();
    const requestPort = installSerial(
      [],
      vi.fn(async () => {
        throw new DOMException("No port selected.", "NotFoundError");
      }),
    );
    render(<WeighDialog {...props()} />);
    await user.click(await screen.findByRole("button", { name: "Connect the scale" }));
    expect(requestPort).toHaveBeenCalledTimes(1);
    expect(await screen.findByRole("button", { name: "Connect the scale" })).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Waiting for a weight" })).toBeDisabled();
  });

  it.each([
    [
      "a browser",
      false,
      "This browser cannot reach a scale — open the POS in Chrome or Edge. Type the weight instead.",
    ],
    [
      "the desktop app",
      true,
      "The desktop app cannot read a scale. Type the weight, or open the POS in Chrome or Edge to read it.",
    ],
  ])("in %s without serial access takes a typed weight", async (_case, desktop, text) => {
    const user = userEvent.setup();
    if (desktop) installFakeShell();
    const onWeigh = vi.fn();
    render(<WeighDialog {...props({ onWeigh })} />);
    expect(screen.getByText(text)).toBeInTheDocument();
    await user.type(screen.getByLabelText("Or type the weight in kg"), "0,25{Enter}");
    expect(onWeigh).toHaveBeenCalledWith(0.25);
  });

  it("without a scale asks for the weight, starting from the line's", () => {
    render(<WeighDialog {...props({ scale: null, initialWeight: 1.2 })} />);
    expect(screen.getByLabelText("Weight in kg")).toHaveValue("1.200");
    expect(screen.getByRole("button", { name: "Add 1.200 kg — €15.48" })).toBeEnabled();
  });
  it("adds on Enter without the key opening the dialog again from the tile it returns to", async () => {
    const user = userEvent.setup();
    const onWeigh = vi.fn();
    function Tile() {
      const [open, setOpen] = useState(false);
      return (
        <>
          <button type="button" onClick={() => setOpen(true)}>
            Gouda tile
          </button>
          {open ? (
            <WeighDialog
              {...props({ scale: null })}
              onWeigh={(weight) => {
                onWeigh(weight);
                setOpen(false);
              }}
              onCancel={() => setOpen(false)}
            />
          ) : null}
        </>
      );
    }
    render(<Tile />);
    await user.click(screen.getByRole("button", { name: "Gouda tile" }));
    await user.keyboard("0.5{Enter}");
    expect(onWeigh).toHaveBeenCalledTimes(1);
    expect(onWeigh).toHaveBeenCalledWith(0.5);
    expect(screen.getByRole("button", { name: "Gouda tile" })).toHaveFocus();
    expect(screen.queryByRole("dialog")).not.toBeInTheDocument();
  });
});
