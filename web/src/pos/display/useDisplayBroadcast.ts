import { useCallback, useEffect, useRef } from "react";
import { openDisplayChannel, readDisplayMessage, type DisplayMessage } from "./displayMessage";

/**
 * The till's side of the customer display: sends the sale as it changes, keeps the thanks of a
 * finished sale up until the next line, and answers a display's "hello" with the last message.
 */
export function useDisplayBroadcast(current: DisplayMessage | null) {
  const channel = useRef<BroadcastChannel | null>(null);
  const last = useRef<DisplayMessage | null>(null);

  const send = useCallback((message: DisplayMessage) => {
    last.current = message;
    channel.current?.postMessage(message);
  }, []);

  useEffect(() => {
    const opened = openDisplayChannel();
    channel.current = opened;
    if (!opened) return;
    opened.onmessage = (event: MessageEvent) => {
      if (readDisplayMessage(event.data)?.kind === "hello" && last.current) opened.postMessage(last.current);
    };
    return () => {
      opened.close();
      channel.current = null;
    };
  }, []);

  const currentText = current ? JSON.stringify(current) : null;
  useEffect(() => {
    if (!current) return;
    if (current.kind === "idle" && last.current?.kind === "done") return;
    send(current);
    // The message is compared by its content, not its identity.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [currentText, send]);

  return { send };
}
