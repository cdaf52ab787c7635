// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import { pendingLinkKey } from "../model/pendingLink";
import { forgetLinkScript, loadLinkScript, runLinkDialog } from "./linkDialog";

const address = "https://cdn.example.com/link-initialize.js";
const scripts = () => [...document.querySelectorAll<HTMLScriptElement>("script[data-bank-link]")];

type Config = {
  token: string;
  receivedRedirectUri?: string;
  onSuccess: (publicToken: string, metadata: unknown) => void;
  onExit: (error: unknown, metadata: unknown) => void;
};

/** A provider whose dialog answers as `answer` says once it is opened. */
function installProvider(answer: (config: Config) => void) {
  const seen: { config?: Config; destroyed: number } = { destroyed: 0 };
  (window as unknown as { Plaid: unknown }).Plaid = {
    create: (config: Config) => {
      seen.config = config;
      return { open: () => answer(config), destroy: () => (seen.destroyed += 1) };
    },
  };
  return seen;
}

afterEach(() => {
  forgetLinkScript();
  for (const script of scripts()) script.remove();
  window.sessionStorage.clear();
});

describe("loading the link script", () => {
  it("forgets a failed load, so the next attempt adds the script again", async () => {
    const first = loadLinkScript(address);
    expect(scripts()).toHaveLength(1);
    scripts()[0]?.dispatchEvent(new Event("error"));
    await expect(first).rejects.toThrow(
      "Plaid Link could not be loaded. Check your connection, or an ad blocker.",
    );
    expect(scripts()).toHaveLength(0);
    const second = loadLinkScript(address);
    expect(scripts()).toHaveLength(1);
    expect(scripts()[0]?.src).toBe(address);
    installProvider(() => undefined);
    scripts()[0]?.dispatchEvent(new Event("load"));
    await expect(second).resolves.toBeDefined();
  });

  it("rejects a script that loads without the link object, and an address not allowed", async () => {
    const attempt = loadLinkScript(address);
    scripts()[0]?.dispatchEvent(new Event("load"));
    await expect(attempt).rejects.toThrow("Plaid Link did not load.");
    await expect(loadLinkScript(null)).rejects.toThrow("Plaid Link did not load.");
    expect(scripts()).toHaveLength(0);
  });
});

describe("running the link dialog", () => {
  const pending = { linkToken: "link-9", reconnectId: null };

  it("answers the public token and institution, and removes the stored link", async () => {
    const seen = installProvider((config) => {
      expect(window.sessionStorage.getItem(pendingLinkKey)).toBe(JSON.stringify(pending));
      config.onSuccess("public-1", { institution: { name: "Harbor" } });
    });
    await expect(
      runLinkDialog(pending, "https://app.example.com/finance/bank-feeds/oauth?x=1"),
    ).resolves.toEqual({
      publicToken: "public-1",
      institutionName: "Harbor",
    });
    expect(seen.config?.receivedRedirectUri).toBe("https://app.example.com/finance/bank-feeds/oauth?x=1");
    expect(seen.destroyed).toBe(1);
    expect(window.sessionStorage.getItem(pendingLinkKey)).toBeNull();
  });

  it("passes no redirect address when starting a connection", async () => {
    const seen = installProvider((config) => config.onSuccess("public-1", null));
    await expect(runLinkDialog(pending)).resolves.toEqual({ publicToken: "public-1", institutionName: null });
    expect(seen.config && "receivedRedirectUri" in seen.config).toBe(false);
  });

  it.each([
    [null, null],
    [{ display_message: "The bank is down.", error_message: "INSTITUTION_DOWN" }, "The bank is down."],
    [{ display_message: null, error_message: "INSTITUTION_DOWN" }, "INSTITUTION_DOWN"],
    [{}, "The bank connection did not finish."],
  ])("an exit with %j ends with %s", async (error, message) => {
    const seen = installProvider((config) => config.onExit(error, {}));
    const run = runLinkDialog(pending);
    if (message === null) await expect(run).resolves.toBeNull();
    else await expect(run).rejects.toThrow(message);
    expect(seen.destroyed).toBe(1);
    expect(window.sessionStorage.getItem(pendingLinkKey)).toBeNull();
  });
});
