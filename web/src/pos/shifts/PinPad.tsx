import "./shifts.css";
import { useEffect, useState } from "react";
import { translate } from "../../foundation/i18n/i18n";
import { Button } from "../../foundation/ui/Button";
import { useOnePress } from "../../foundation/actions/useOnePress";

export type PinPadCashier = { id: string | number; name: string };

export type PinPadProps = {
  cashiers: PinPadCashier[];
  question: string;
  submitLabel: string;
  /** Answers a message to show, or null when the PIN was taken. */
  onSubmit: (cashierId: string | number, pin: string) => Promise<string | null>;
};

const MAX_DIGITS = 6;
const MIN_DIGITS = 4;

/** Choose a cashier, then type their PIN on the pad or the keyboard. */
export function PinPad({ cashiers, question, submitLabel, onSubmit }: PinPadProps) {
  const [chosen, setChosen] = useState<PinPadCashier | null>(null);
  const [pin, setPin] = useState("");
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);

  const addDigit = (digit: string) =>
    setPin((current) => (current.length < MAX_DIGITS ? current + digit : current));
  const back = () => {
    setChosen(null);
    setPin("");
    setError(null);
  };

  const submitPress = useOnePress();
  const submit = () =>
    submitPress.run(async () => {
      if (!chosen || pin.length < MIN_DIGITS || busy) return;
      setBusy(true);
      const message = await onSubmit(chosen.id, pin);
      setBusy(false);
      setPin("");
      setError(message);
    });

  useEffect(() => {
    if (!chosen) return;
    const onKey = (event: KeyboardEvent) => {
      if (/^[0-9]$/.test(event.key)) addDigit(event.key);
      else if (event.key === "Backspace") setPin((current) => current.slice(0, -1));
      else if (event.key === "Escape") {
        event.stopPropagation();
        back();
      } else if (event.key === "Enter") void submit();
      else return;
      event.preventDefault();
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  });

  if (!chosen) {
    return (
      <div className="pos-pin">
        <p className="fw-semibold">{question}</p>
        <div className="d-flex flex-wrap gap-2">
          {cashiers.map((cashier) => (
            <Button
              key={cashier.id}
              variant="soft"
              className="pos-pin__tile"
              onClick={() => setChosen(cashier)}
            >
              {cashier.name}
            </Button>
          ))}
        </div>
      </div>
    );
  }

  return (
    <div className="pos-pin">
      <div className="d-flex align-items-center justify-content-between mb-2">
        <strong>{chosen.name}</strong>
        <Button variant="ghost" size="sm" onClick={back}>
          {translate("pos.pin.not_me", "Not me")}
        </Button>
      </div>
      <div
        className="pos-pin__dots"
        aria-label={translate("pos.pin.digits", "{{count}} digits typed", { count: pin.length })}
      >
        {Array.from({ length: pin.length }, (_, index) => (
          <span key={index} className="pos-pin__dot" aria-hidden="true">
            ●
          </span>
        ))}
      </div>
      {error ? (
        <div className="text-danger small mb-2" role="alert">
          {error}
        </div>
      ) : null}
      <div className="pos-pin__keys">
        {["1", "2", "3", "4", "5", "6", "7", "8", "9"].map((digit) => (
          <Button key={digit} variant="control" onClick={() => addDigit(digit)}>
            {digit}
          </Button>
        ))}
        <Button variant="control" onClick={() => setPin("")}>
          C
        </Button>
        <Button variant="control" onClick={() => addDigit("0")}>
          0
        </Button>
        <Button
          variant="control"
          aria-label={translate("pos.pin.delete", "Delete")}
          onClick={() => setPin((current) => current.slice(0, -1))}
        >
          ⌫
        </Button>
      </div>
      <Button
        className="w-100 mt-2"
        disabled={pin.length < MIN_DIGITS}
        loading={busy}
        onClick={() => void submit()}
      >
        {submitLabel}
      </Button>
    </div>
  );
}
