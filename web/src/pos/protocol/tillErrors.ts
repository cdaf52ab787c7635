/** The till's error kinds: everything the till branches on when a protocol call fails. */

/** The device or the cashier is refused: `device`, `module`, or any other code for the session. */
export class TillAuthError extends Error {
  readonly code: string;
  constructor(message: string, code: string) {
    super(message);
    this.name = "TillAuthError";
    this.code = code;
  }
}

/** The server could not be reached (or did not answer in time). */
export class TillOfflineError extends Error {
  constructor(message = "No connection to the server.") {
    super(message);
    this.name = "TillOfflineError";
  }
}

/** Every other refusal, with its status and the parsed body. */
export class TillHttpError extends Error {
  readonly status: number;
  readonly body: unknown;
  constructor(message: string, status: number, body: unknown) {
    super(message);
    this.name = "TillHttpError";
    this.status = status;
    this.body = body;
  }
}

export type ApprovalRequest = { action: string; subject: string; message: string };

/** The manager approval a 409 asks for, or null when the error is something else. */
export function approvalRequestOf(error: unknown): ApprovalRequest | null {
  if (!(error instanceof TillHttpError) || error.status !== 409) return null;
  const body = error.body as { code?: unknown; action?: unknown; subject?: unknown } | null;
  if (body?.code !== "approval") return null;
  return {
    action: String(body.action ?? ""),
    subject: String(body.subject ?? ""),
    message: error.message,
  };
}
