import { act, render, renderHook, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { ReactNode } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { UserSettings } from "../session/userSettingsSchema";
import { ConfirmProvider, isConfirmSkipped, useConfirm } from "./ConfirmProvider";
import { checkLinkAddress, normaliseLinkAddress } from "./linkAddress";
import { toastDuration, ToastProvider, useToast } from "./ToastProvider";

const settings = vi.hoisted(() => ({ current: null as UserSettings | null }));
vi.mock("../session/userSettings", () => ({ getUserSettings: () => settings.current }));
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
