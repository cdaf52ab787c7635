import { render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { ConfirmOptions } from "../ui/ConfirmProvider";
import type { ToastApi, ToastOptions } from "../ui/ToastProvider";
import type { InstallProgress } from "./installProgress";
import { createUpdateRunner, type UpdateOverlayState } from "./updateRun";
import { getAvailableUpdate, setAvailableUpdate } from "./updateStore";
import type { Update } from "./updates";

type Deferred<T> = { promise: Promise<T>; resolve: (value: T) => void; reject: (reason: unknown) => void };

function deferred<T>(): Deferred<T> {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((ok, fail) => {
    resolve = ok;
    reject = fail;
  });
  return { promise, resolve, reject };
}

type ToastCall = { tone: string; message: unknown; options?: ToastOptions };

function fakeUpdate(overrides: Partial<Update> = {}): Update & { dismissed: () => number } {
  let dismissals = 0;
  return {
    version: "2.5.0",
    currentVersion: "2.4.0",
    notes: null,
    dismiss: async () => {
      dismissals += 1;
    },
    install: async () => {},
    ...overrides,
    dismissed: () => dismissals,
  };
}

function setup(options: {
  check: () => Promise<Update | null>;
  answer?: (options: ConfirmOptions) => Promise<boolean>;
  titleBarMode?: boolean;
  announced?: Set<string>;
}) {
  const toasts: ToastCall[] = [];
  const record =
    (tone: string) =>
    (message: unknown, toastOptions?: ToastOptions): number => {
      toasts.push({ tone, message, options: toastOptions });
      return toasts.length;
    };
  const toast = {
    show: vi.fn(),
    success: record("success"),
    error: record("error"),
    info: record("info"),
  } as unknown as ToastApi;
  const questions: ConfirmOptions[] = [];
  const overlay: UpdateOverlayState[] = [];
  const check = vi.fn(options.check);
  const runner = createUpdateRunner({
    check,
    appVersion: async () => "2.4.0",
    toast: () => toast,
    confirm: () => (question) => {
      questions.push(question);
      return options.answer ? options.answer(question) : Promise.resolve(true);
    },
    setOverlay: (state) => overlay.push(state),
    titleBarMode: options.titleBarMode ?? true,
    announced: options.announced ?? new Set(),
  });
  return { runner, toasts, questions, overlay, check };
}

afterEach(() => setAvailableUpdate(null));

describe("overlapping update runs", () => {
  it("drops a request that arrives while a check is pending, and takes the next one after it", async () => {
    const pending = deferred<Update | null>();
    const { runner, check, toasts } = setup({ check: () => pending.promise });
    const first = runner.run(true);
    await runner.run(true);
    await runner.run(false);
    expect(check).toHaveBeenCalledTimes(1);
    pending.resolve(null);
    await first;
    expect(toasts).toHaveLength(1);
    check.mockImplementation(async () => null);
    await runner.run(true);
    expect(check).toHaveBeenCalledTimes(2);
  });

  it("drops requests while the confirmation is open and while installing", async () => {
    const answer = deferred<boolean>();
    const installing = deferred<undefined>();
    const update = fakeUpdate({ install: async () => void (await installing.promise) });
    const { runner, check, questions, overlay } = setup({
      check: async () => update,
      answer: () => answer.promise,
    });
    const first = runner.run(true);
    await vi.waitFor(() => expect(questions).toHaveLength(1));
    await runner.run(true, true);
    answer.resolve(true);
    await vi.waitFor(() => expect(overlay).toEqual([null]));
    await runner.run(true, true);
    expect(check).toHaveBeenCalledTimes(1);
    installing.resolve(undefined);
    await first;
    expect(questions).toHaveLength(1);
  });
});

describe("one update run", () => {
  it("a manual check with nothing newer shows the up-to-date toast with the running version", async () => {
    setAvailableUpdate("2.3.9");
    const { runner, toasts } = setup({ check: async () => null });
    await runner.run(true);
    expect(getAvailableUpdate()).toBeNull();
    expect(toasts).toEqual([
      { tone: "success", message: "You have the latest version of Kestrane (2.4.0).", options: undefined },
    ]);
  });

  it("a failed manual check says so; a failed automatic check is silent", async () => {
    const { runner, toasts } = setup({
      check: async () => {
        throw new Error("offline");
      },
    });
    await runner.run(false);
    expect(toasts).toEqual([]);
    await runner.run(true);
    expect(toasts.map((toast) => [toast.tone, toast.message])).toEqual([
      ["error", "Could not check for updates. Check your internet connection and try again."],
    ]);
  });

  it("an automatic run in title-bar mode releases the update and leaves the announcement to the Update button", async () => {
    const update = fakeUpdate();
    const { runner, toasts } = setup({ check: async () => update, titleBarMode: true });
    await runner.run(false);
    expect(getAvailableUpdate()).toBe("2.5.0");
    expect(update.dismissed()).toBe(1);
    expect(toasts).toEqual([]);
  });

  it("an automatic run without a title bar announces each version once, with an action that updates", async () => {
    const announced = new Set<string>();
    const update = fakeUpdate();
    const { runner, toasts, questions } = setup({
      check: async () => update,
      titleBarMode: false,
      announced,
    });
    await runner.run(false);
    await runner.run(false);
    expect(toasts).toHaveLength(1);
    expect(toasts[0]).toMatchObject({
      tone: "info",
      message: "Kestrane 2.5.0 is available.",
      options: { duration: 0, action: { label: "Update now" } },
    });
    toasts[0]?.options?.action?.onClick();
    await vi.waitFor(() => expect(questions).toHaveLength(1));
  });

  it("asks before installing, with the running version and the notes", async () => {
    const update = fakeUpdate({ notes: "Faster lists.\nFixed printing." });
    const { runner, questions } = setup({ check: async () => update, answer: async () => true });
    await runner.run(true);
    expect(questions[0]).toMatchObject({
      title: "Kestrane 2.5.0 is available",
      confirmLabel: "Update and restart",
      cancelLabel: "Later",
    });
    render(<>{questions[0]?.body}</>);
    expect(
      screen.getByText(
        "You have version 2.4.0. Kestrane will close and reopen to finish the update — save anything you are working on first.",
      ),
    ).toBeInTheDocument();
    expect(screen.getByText(/Faster lists\.\s+Fixed printing\./)).toHaveClass("text-muted");
  });

  it("declining releases the update and keeps the version for the Update button", async () => {
    const install = vi.fn(async () => {});
    const update = fakeUpdate({ install });
    const { runner, overlay } = setup({ check: async () => update, answer: async () => false });
    await runner.run(true);
    expect(update.dismissed()).toBe(1);
    expect(install).not.toHaveBeenCalled();
    expect(overlay).toEqual([]);
    expect(getAvailableUpdate()).toBe("2.5.0");
  });

  it("a confirmed request installs without asking, the overlay following the progress", async () => {
    const update = fakeUpdate({
      install: async (onProgress: (progress: InstallProgress) => void) => {
        onProgress(0);
        onProgress(0.5);
        onProgress(1);
      },
    });
    const { runner, questions, overlay } = setup({ check: async () => update });
    await runner.run(true, true);
    expect(questions).toEqual([]);
    expect(overlay).toEqual([null, 0, 0.5, 1]);
  });

  it("a failed installation removes the overlay and names the site to download from", async () => {
    const update = fakeUpdate({
      install: async () => {
        throw new Error("signature mismatch");
      },
    });
    const { runner, overlay, toasts } = setup({ check: async () => update });
    await runner.run(true, true);
    expect(overlay).toEqual([null, undefined]);
    expect(toasts).toHaveLength(1);
    expect(toasts[0]?.tone).toBe("error");
    expect(toasts[0]?.message).toMatch(
      /^The update could not be installed\. Please try again, or download it from [a-z0-9.-]+\.$/,
    );
    expect(getAvailableUpdate()).toBe("2.5.0");
  });
});
