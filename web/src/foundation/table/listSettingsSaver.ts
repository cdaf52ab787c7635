export type SaveFunction<T> = (record: T, options: { leaving: boolean }) => Promise<boolean>;

export type SaverListener = () => void;

/**
 * Writes a list's settings to the service some time after the last change. At most one
 * write is in flight; a change made meanwhile is written after it, so an older record
 * never overtakes a newer one. A change still waiting when the list goes away is sent
 * at once instead of being dropped.
 */
export class ListSettingsSaver<T> {
  private pending: T | null = null;
  private timer: ReturnType<typeof setTimeout> | null = null;
  private inFlight = false;
  private sendWhenDone = false;
  private leaving = false;
  private unconfirmed = 0;
  private changeCount = 0;
  private readonly listeners = new Set<SaverListener>();

  constructor(
    private readonly save: SaveFunction<T>,
    private readonly delayMs = 600,
  ) {}

  /** A change: remembered as the record to write, and the timer restarts. */
  schedule(record: T): void {
    this.pending = record;
    this.unconfirmed += 1;
    this.clearTimer();
    this.timer = setTimeout(() => {
      this.timer = null;
      this.sendPending();
    }, this.delayMs);
    this.notify();
  }

  /** Sends a waiting change now (the list unmounts or the page is being hidden). */
  flush(): void {
    if (this.pending === null) return;
    this.clearTimer();
    this.leaving = true;
    this.sendPending();
  }

  /** Whether a change is waiting or being written. */
  get isSaving(): boolean {
    return this.pending !== null || this.inFlight;
  }

  /** Whether the user changed something that the service has not confirmed yet. */
  get hasUnconfirmedChange(): boolean {
    return this.unconfirmed > 0;
  }

  /** A number that changes whenever the saver's state does. */
  get version(): number {
    return this.changeCount;
  }

  subscribe(listener: SaverListener): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  private sendPending(): void {
    if (this.pending === null) return;
    if (this.inFlight) {
      this.sendWhenDone = true;
      return;
    }
    const record = this.pending;
    const changesSent = this.unconfirmed;
    const leaving = this.leaving;
    this.pending = null;
    this.leaving = false;
    this.inFlight = true;
    this.notify();
    void this.save(record, { leaving })
      .catch(() => false)
      .then((ok) => {
        this.inFlight = false;
        // Only changes up to the one written are confirmed; later ones stay marked.
        if (ok) this.unconfirmed = Math.max(0, this.unconfirmed - changesSent);
        if (this.sendWhenDone) {
          this.sendWhenDone = false;
          this.sendPending();
        }
        this.notify();
      });
  }

  private clearTimer(): void {
    if (this.timer !== null) {
      clearTimeout(this.timer);
      this.timer = null;
    }
  }

  private notify(): void {
    this.changeCount += 1;
    for (const listener of this.listeners) listener();
  }
}
