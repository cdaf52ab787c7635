// The back office's way into the till and its network printer block, bundled on their own for
// the desktop window's till suite, which drives them in the real window against the stand-in printer.
import { createElement } from "react";
import { createRoot } from "react-dom/client";
import { NetworkPrinterBlock } from "../../src/pos/settings/NetworkPrinterBlock";
import { launchTill, openTillFor } from "../../src/pos/registers/openTill";
import { getPosPrinter, setPosDevice } from "../../src/pos/till/tillDevice";

const refuse = (what: string) => () => Promise.reject(new Error(`${what} was not expected`));

async function until<T>(find: () => T | null | undefined, what: string): Promise<T> {
  for (let i = 0; i < 400; i += 1) {
    const found = find();
    if (found) return found;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`the page never showed ${what}`);
}

const buttonIn = (scope: ParentNode | null, name: string | RegExp) =>
  [...(scope?.querySelectorAll("button") ?? [])].find((entry) =>
    typeof name === "string"
      ? entry.textContent?.trim() === name
      : name.test(entry.textContent?.trim() ?? ""),
  );

const backOfficeTill = {
  /** "Open the POS" on the register this computer is paired to: the till opens without a question. */
  async openPairedRegister(registerCode: string) {
    setPosDevice({ secret: "paired-here", registerCode, deviceLabel: null });
    await openTillFor(
      { id: "1", code: registerCode },
      {
        tillBase: "",
        issuePairingCode: refuse("a pairing code"),
        pairThisDevice: refuse("pairing"),
        confirmRepair: refuse("a question"),
        goTo: () => {
          throw new Error("leaving the page was not expected");
        },
        launch: () => launchTill(refuse("the till page")),
        userAgent: navigator.userAgent,
      },
    );
    return "opened";
  },

  /** The settings page's printer block, walked as a manager does; answers what it showed and kept. */
  async connectPrinter(registerName: string) {
    localStorage.removeItem("pos.printer");
    const root = document.createElement("div");
    document.body.append(root);
    createRoot(root).render(createElement(NetworkPrinterBlock, { registerName, paperColumns: 48 }));
    (await until(() => buttonIn(root, "Find and connect a printer"), "the block's button")).click();
    const dialog = () => document.querySelector<HTMLElement>("[role=dialog]");
    const found = await until(() => buttonIn(dialog(), /^10\.\d+\.\d+\.\d+$/), "a printer");
    const listed = found.textContent?.trim();
    found.click();
    await until(
      () => document.querySelector("[data-testid=printer-identity]")?.textContent,
      "what the printer is",
    );
    buttonIn(dialog(), "Print a test")?.click();
    await until(
      () => (dialog()?.textContent?.includes("Does the dashed line") ? true : null),
      "the test's hint",
    );
    const use = await until(() => {
      const entry = buttonIn(dialog(), "Use this printer");
      return entry && !entry.disabled ? entry : null;
    }, "Use this printer enabled");
    use.click();
    const shown = await until(
      () =>
        [...root.querySelectorAll("p")].find((entry) =>
          entry.textContent?.startsWith("This computer prints to"),
        ),
      "the connected printer",
    );
    return {
      listed,
      shown: shown.textContent,
      connected: root.textContent?.includes("The receipt printer is connected.") ?? false,
      stored: getPosPrinter(),
    };
  },
};

declare global {
  // Global augmentation of the browser's window needs an interface.
  // eslint-disable-next-line @typescript-eslint/consistent-type-definitions
  interface Window {
    kestraneBackOfficeTill: typeof backOfficeTill;
  }
}
window.kestraneBackOfficeTill = backOfficeTill;
