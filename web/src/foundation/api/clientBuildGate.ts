export type ClientBuildStatus = "ok" | "advise" | "block";

type Listener = () => void;

const rank: Record<ClientBuildStatus, number> = { ok: 0, advise: 1, block: 2 };

let status: ClientBuildStatus = "ok";
let minimumBuild = "";
const listeners = new Set<Listener>();

export function getClientBuildStatus(): ClientBuildStatus {
  return status;
}

/** The last minimum build the service named; empty until one was seen. */
export function getMinimumClientBuild(): string {
  return minimumBuild;
}

/** Calls the listener after every change of the status; returns the function that removes it. */
export function subscribeClientBuild(listener: Listener): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

/** Raises the status; it never goes down during the life of the page. */
export function escalateClientBuild(next: ClientBuildStatus): void {
  if (rank[next] <= rank[status]) return;
  status = next;
  for (const listener of [...listeners]) listener();
}

/** Reads the build headers of a service answer, and status 426, into the gate. */
export function observeClientBuild(response: Response): void {
  const minimum = response.headers.get("X-Client-Build-Minimum");
  if (minimum) minimumBuild = minimum;
  if (response.status === 426) {
    escalateClientBuild("block");
  } else if (response.headers.get("X-Client-Upgrade")) {
    escalateClientBuild("advise");
  }
}
