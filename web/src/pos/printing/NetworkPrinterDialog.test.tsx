import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeShell } from "../../foundation/desktop/fakeShell";
import { escPosDump } from "./escPosDump";
import { NetworkPrinterDialog } from "./NetworkPrinterDialog";

afterEach(() => {
  delete window.__KESTRANE_INTERNALS__;
  delete window.__KESTRANE_SHELL__;
});

const epson = { host: "192.168.1.50", port: 9100, name: "TM-T88V", source: "mdns+sweep" };
const kestrel = { host: "192.168.1.77", port: 9101, name: null, source: "sweep" };

function shell(identities: Record<string, unknown> = {}) {
  return installFakeShell({
    pos_printer_discover: () => [epson, kestrel],
    pos_printer_identify: (args) => {
      const { host } = args as { host: string };
      const identity = identities[host];
      if (identity instanceof Error) throw identity;
      return identity ?? { maker: null, model: null };
    },
    pos_printer_send: () => null,
  });
}

describe("NetworkPrinterDialog", () => {
  it("finds the printers, proposes the width of the model, prints the test and hands back the printer", async () => {
    const user = userEvent.setup();
    const fake = shell({ "192.168.1.50": { maker: "EPSON", model: "TM-T88V" } });
    const onUse = vi.fn();
    render(
      <NetworkPrinterDialog
        registerName="Front counter"
        registerColumns={32}
        onUse={onUse}
        onCancel={() => {}}
      />,
    );
    await user.click(await screen.findByRole("button", { name: "TM-T88V — 192.168.1.50" }));
    expect(screen.getByRole("button", { name: "192.168.1.77:9101" })).toBeInTheDocument();
    expect(
      await screen.findByText("It says it is: EPSON TM-T88V That is a 80 mm printer."),
    ).toBeInTheDocument();
    expect(screen.getByLabelText("Paper width")).toHaveValue("48");
    const use = screen.getByRole("button", { name: "Use this printer" });
    expect(use).toBeDisabled();

    await user.click(screen.getByRole("button", { name: "Print a test" }));
    expect(await screen.findByText(/Does the dashed line reach both edges/)).toBeInTheDocument();
    const sent = fake.calls.find((call) => call.name === "pos_printer_send")?.args as { data: number[] };
    const printed = escPosDump(Uint8Array.from(sent.data));
    expect(printed).toContain(`${"-".repeat(48)}\n${"1234567890".repeat(5).slice(0, 48)}\n`);
    expect(printed).toContain("Front counter\n");

    await user.selectOptions(screen.getByLabelText("Paper width"), "42");
    expect(use).toBeDisabled();
    await user.click(screen.getByRole("button", { name: "Print a test" }));
    await screen.findByText(/Does the dashed line reach both edges/);
    await user.click(use);
    expect(onUse).toHaveBeenCalledWith({
      connection: "network",
      usbVendorId: null,
      usbProductId: null,
      host: "192.168.1.50",
      port: 9100,
      model: "EPSON TM-T88V",
      columns: 42,
    });
  });

  it("keeps the register's width for a printer that says nothing, and takes a typed address", async () => {
    const user = userEvent.setup();
    shell({ "10.0.0.5": new Error("The printer did not answer.") });
    render(
      <NetworkPrinterDialog registerName="R" registerColumns={42} onUse={() => {}} onCancel={() => {}} />,
    );
    await user.click(await screen.findByRole("button", { name: "192.168.1.77:9101" }));
    expect(
      await screen.findByText("It did not say what it is — choose the paper width yourself."),
    ).toBeInTheDocument();
    expect(screen.getByLabelText("Paper width")).toHaveValue("42");

    const address = screen.getByLabelText("Or its address");
    const tryIt = screen.getByRole("button", { name: "Try" });
    await user.type(address, "10.0.0.5:9110");
    expect(tryIt).toBeDisabled();
    await user.clear(address);
    await user.type(address, "10.0.0.5");
    await user.click(tryIt);
    expect(await screen.findByText("The printer did not answer.")).toBeInTheDocument();
  });

  it("says so when nothing answered, or the search failed", async () => {
    const user = userEvent.setup();
    const fake = installFakeShell({ pos_printer_discover: () => [] });
    render(
      <NetworkPrinterDialog registerName="R" registerColumns={48} onUse={() => {}} onCancel={() => {}} />,
    );
    expect(await screen.findByText(/No printer answered on port 9100/)).toBeInTheDocument();
    fake.handle("pos_printer_discover", () => {
      throw new Error("The network could not be searched.");
    });
    await user.click(screen.getByRole("button", { name: "Look again" }));
    expect(await screen.findByText("The network could not be searched.")).toBeInTheDocument();
    expect(within(screen.getByRole("dialog")).queryAllByRole("button", { pressed: false })).toHaveLength(0);
  });
});
