import { act, render, renderHook, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { ReactNode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { UserSettings } from "../preferences/userSettingsSchema";
import { ConfirmProvider, isConfirmSkipped, useConfirm } from "./ConfirmProvider";
import { checkLinkAddress, normaliseLinkAddress } from "./linkAddress";
import { i18next } from "../i18n/i18n";
import { toastDuration, ToastProvider, useFlash, useToast } from "./ToastProvider";

const settings = vi.hoisted(() => ({ current: null as UserSettings | null }));
vi.mock("../preferences/userSettings", () => ({ getUserSettings: () => settings.current }));
const setUserSettings = (next: UserSettings | null) => {
  settings.current = next;
};

afterEach(() => {
  setUserSettings(null);
  vi.useRealTimers();
});

describe("useConfirm", () => {
  const wrapper = ({ children }: { children: ReactNode }) => <ConfirmProvider>{children}</ConfirmProvider>;

  it.each<[boolean | undefined, UserSettings | null, boolean]>([
    [true, { areYouSureDisabled: true }, true],
    [true, { areYouSureDisabled: false }, false],
    [true, null, false],
    [false, { areYouSureDisabled: true }, false],
    [undefined, { areYouSureDisabled: true }, false],
  ])("skippable %s with settings %j skips: %s", (skippable, settings, skipped) => {
    setUserSettings(settings);
    expect(isConfirmSkipped({ skippable })).toBe(skipped);
  });

  it("answers true at once without a dialog when the user skips confirmations", async () => {
    setUserSettings({ areYouSureDisabled: true });
    const { result } = renderHook(() => useConfirm(), { wrapper });
    await expect(result.current({ title: "Sign out?", skippable: true })).resolves.toBe(true);
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("shows the dialog and answers the button pressed", async () => {
    const user = userEvent.setup();
    const { result } = renderHook(() => useConfirm(), { wrapper });
    let answer!: Promise<boolean>;
    act(() => {
      answer = result.current({ title: "Delete?", confirmLabel: "Delete", tone: "danger" });
    });
    await user.click(await screen.findByRole("button", { name: "Delete" }));
    await expect(answer).resolves.toBe(true);
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("answers the first of two confirmations false", async () => {
    const user = userEvent.setup();
    const { result } = renderHook(() => useConfirm(), { wrapper });
    let first!: Promise<boolean>;
    let second!: Promise<boolean>;
    act(() => {
      first = result.current({ title: "First?" });
    });
    act(() => {
      second = result.current({ title: "Second?" });
    });
    await expect(first).resolves.toBe(false);
    expect(screen.getByRole("dialog", { name: "Second?" })).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Cancel" }));
    await expect(second).resolves.toBe(false);
  });

  it("fails outside its provider", () => {
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    expect(() => renderHook(() => useConfirm())).toThrow(
      "useConfirm must be used within a <ConfirmProvider>",
    );
    expect(() => renderHook(() => useToast())).toThrow("useToast must be used within a <ToastProvider>");
  });
});

describe("toasts", () => {
  it.each<[Parameters<typeof toastDuration>[0], number]>([
    [{ tone: "error" }, 6000],
    [{ tone: "info", action: { label: "Undo", onClick: () => undefined } }, 6000],
    [{ tone: "info" }, 4000],
    [{ tone: "success" }, 4000],
    [{ tone: "error", duration: 0 }, 0],
  ])("%j stays %d ms", (options, duration) => {
    expect(toastDuration(options)).toBe(duration);
  });

  function Raise({ children }: { children: (toast: ReturnType<typeof useToast>) => ReactNode }) {
    return <>{children(useToast())}</>;
  }

  it("stacks toasts in order and removes each when its time is up", () => {
    vi.useFakeTimers();
    let toast!: ReturnType<typeof useToast>;
    render(
      <ToastProvider>
        <Raise>
          {(api) => {
            toast = api;
            return null;
          }}
        </Raise>
      </ToastProvider>,
    );
    act(() => {
      toast.success("Saved.");
      toast.error("Failed.");
      toast.info("Stays.", { duration: 0 });
    });
    const texts = () => Array.from(document.querySelectorAll(".qv-toast")).map((node) => node.textContent);
    expect(texts()).toEqual(["Saved.", "Failed.", "Stays."]);
    expect(screen.getByRole("alert")).toHaveTextContent("Failed.");
    act(() => vi.advanceTimersByTime(4000));
    expect(texts()).toEqual(["Failed.", "Stays."]);
    act(() => vi.advanceTimersByTime(2000));
    expect(texts()).toEqual(["Stays."]);
    act(() => vi.advanceTimersByTime(60_000));
    expect(texts()).toEqual(["Stays."]);
  });

  it("flashes translated texts from the flash namespace, and an action runs then closes its toast", async () => {
    i18next.addResource("en", "flash", "flash.test_saved", "{{name}} is saved");
    const undo = vi.fn();
    function Flasher() {
      const flash = useFlash();
      return (
        <>
          <button type="button" onClick={() => flash.success("flash.test_saved", "Saved", { name: "Ann" })}>
            Known
          </button>
          <button
            type="button"
            onClick={() =>
              flash.info(
                "flash.test_missing",
                "Moved {{count}} rows",
                { count: 3 },
                {
                  action: { label: "Undo", onClick: undo },
                },
              )
            }
          >
            Missing
          </button>
        </>
      );
    }
    render(
      <ToastProvider>
        <Flasher />
      </ToastProvider>,
    );
    await userEvent.click(screen.getByRole("button", { name: "Known" }));
    await userEvent.click(screen.getByRole("button", { name: "Missing" }));
    const toasts = Array.from(document.querySelectorAll(".qv-toast"));
    expect(
      toasts.map((node) => [
        node.getAttribute("data-tone"),
        node.querySelector(".qv-toast__message")?.textContent,
      ]),
    ).toEqual([
      ["success", "Ann is saved"],
      ["info", "Moved 3 rows"],
    ]);
    await userEvent.click(screen.getByRole("button", { name: "Undo" }));
    expect(undo).toHaveBeenCalledTimes(1);
    expect(document.querySelectorAll(".qv-toast")).toHaveLength(1);
    await userEvent.click(screen.getByRole("button", { name: "Dismiss" }));
    expect(document.querySelectorAll(".qv-toast")).toHaveLength(0);
  });
});

describe("link addresses", () => {
  it.each<[string, string | null]>([
    ["", null],
    ["  JavaScript:alert(1)", "forbidden-scheme"],
    ["data:text/html,x", "forbidden-scheme"],
    ["example.com/a b", "has-spaces"],
    ["https://example.com", null],
  ])("checks %j as %s", (text, problem) => {
    expect(checkLinkAddress(text)).toBe(problem);
  });

  it.each([
    ["example.com/path", "https://example.com/path"],
    ["mailto:a@example.com", "mailto:a@example.com"],
    ["/documents/invoice", "/documents/invoice"],
    ["#top", "#top"],
    ["", ""],
  ])("normalises %j to %j", (text, expected) => {
    expect(normaliseLinkAddress(text)).toBe(expected);
  });
});
