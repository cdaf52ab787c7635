import "./display.css";
import { useEffect, useState } from "react";
import { formatCurrency } from "../../foundation/format/numberFormat";
import { translate } from "../../foundation/i18n/i18n";
import { openDisplayChannel, readDisplayMessage, type DisplayMessage } from "./displayMessage";

/** The customer's screen: the sale as the till shows it, over the display channel. */
export function CustomerDisplay() {
  const [message, setMessage] = useState<DisplayMessage | null>(null);

  useEffect(() => {
    const channel = openDisplayChannel();
    if (!channel) return;
    channel.onmessage = (event: MessageEvent) => {
      const read = readDisplayMessage(event.data);
      if (read && read.kind !== "hello") setMessage(read);
    };
    channel.postMessage({ kind: "hello" } satisfies DisplayMessage);
    return () => channel.close();
  }, []);

  if (!message || message.kind === "hello")
    return (
      <div className="pos-display pos-display--center">
        <p className="fs-4">
          {translate(
            "pos.display.waiting",
            "Waiting for the POS… Open this window from the POS on the same device.",
          )}
        </p>
      </div>
    );

  if (message.kind === "idle")
    return (
      <div className="pos-display pos-display--center">
        <h1>{message.shop}</h1>
        <p className="pos-display__welcome">{translate("pos.display.welcome", "Welcome")}</p>
      </div>
    );

  const money = (value: number) => formatCurrency(value, message.currency);
  if (message.kind === "done")
    return (
      <div className="pos-display pos-display--center">
        <h1>{translate("pos.display.thanks", "Thank you!")}</h1>
        <p className="pos-display__total">{money(message.total)}</p>
        {message.change > 0 ? (
          <p className="fs-3">
            {translate("pos.display.change", "Your change: {{amount}}", { amount: money(message.change) })}
          </p>
        ) : null}
      </div>
    );

  return (
    <div className="pos-display">
      <h1 className="h3">{message.shop}</h1>
      <ul className="pos-display__lines">
        {message.lines.map((line, index) => (
          <li key={index}>
            <span>
              {line.unit ? `${line.quantity.toFixed(3)} ${line.unit}` : line.quantity}
              {" × "}
              {line.name}
              {line.discountPercent > 0 ? ` −${line.discountPercent}%` : ""}
            </span>
            <span>{money(line.gross)}</span>
          </li>
        ))}
      </ul>
      <p className="pos-display__sum">
        <span>{translate("pos.display.total", "Total")}</span>
        <span>{money(message.total)}</span>
      </p>
    </div>
  );
}
