// The newest version the updater has offered during this page's life, and the requests
// for a check that the user starts from the menus, the title bar, About and the build banner.

type Listener = () => void;

let availableUpdate: string | null = null;
const availableListeners = new Set<Listener>();

export function getAvailableUpdate(): string | null {
  return availableUpdate;
}

/** Changes the offered version; listeners hear only real changes. */
export function setAvailableUpdate(version: string | null): void {
  if (version === availableUpdate) return;
  availableUpdate = version;
  for (const listener of [...availableListeners]) listener();
}

/** Returns the function that removes the listener. */
export function subscribeAvailableUpdate(listener: Listener): () => void {
  availableListeners.add(listener);
  return () => {
    availableListeners.delete(listener);
  };
}

export type UpdateRequest = { confirmed?: boolean };
type UpdateRequestSubscriber = (request: UpdateRequest) => void;

const requestSubscribers = new Set<UpdateRequestSubscriber>();

/** Asks for a check started by the user; `confirmed` skips the question before installing. */
export function requestUpdateCheck(options: UpdateRequest = {}): void {
  for (const subscriber of [...requestSubscribers]) subscriber({ confirmed: options.confirmed });
}

/** Returns the function that removes the subscriber. */
export function onUpdateRequest(subscriber: UpdateRequestSubscriber): () => void {
  requestSubscribers.add(subscriber);
  return () => {
    requestSubscribers.delete(subscriber);
  };
}
