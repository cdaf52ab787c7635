export type PollResult = "again" | "expired" | "done";

export const handoffPollInterval = 8_000;

export type HandoffWatchOptions = {
  handoffId: string;
  /** One look at the hand-off; `isStopped` tells whether the watch ended meanwhile. */
  poll: (isStopped: () => boolean) => Promise<PollResult>;
  onExpired: () => void;
  interval?: number;
  schedule?: (run: () => void, ms: number) => unknown;
  cancel?: (timer: unknown) => void;
};

export type HandoffWatch = {
  start: () => void;
  /** A deep link arrived naming this hand-off (or none): poll at once unless one is running. */
  onLink: (handoffId: string | null) => void;
  stop: () => void;
  isStopped: () => boolean;
};

/**
 * Polls a pending hand-off every interval (the first poll one interval after the start),
 * one poll at a time; the next poll is timed from the end of the previous one.
 */
export function createHandoffWatch({
  handoffId,
  poll,
  onExpired,
  interval = handoffPollInterval,
  schedule = (run, ms) => setTimeout(run, ms),
  cancel = (timer) => clearTimeout(timer as ReturnType<typeof setTimeout>),
}: HandoffWatchOptions): HandoffWatch {
  let stopped = false;
  let running = false;
  let timer: unknown = null;

  const clearTimer = () => {
    if (timer !== null) cancel(timer);
    timer = null;
  };
  const scheduleNext = () => {
    clearTimer();
    timer = schedule(() => {
      timer = null;
      void runPoll();
    }, interval);
  };

  async function runPoll(): Promise<void> {
    if (stopped || running) return;
    running = true;
    let result: PollResult;
    try {
      result = await poll(() => stopped);
    } catch {
      result = "again";
    } finally {
      running = false;
    }
    if (result === "expired") {
      stopped = true;
      clearTimer();
      onExpired();
      return;
    }
    if (result !== "done" && !stopped) scheduleNext();
  }

  return {
    start: scheduleNext,
    onLink: (linkId) => {
      if (stopped || (linkId !== null && linkId !== handoffId)) return;
      if (running) return;
      clearTimer();
      void runPoll();
    },
    stop: () => {
      stopped = true;
      clearTimer();
    },
    isStopped: () => stopped,
  };
}
