import { useEffect, useRef, useState } from "react";
import { isDesktopShell } from "../../foundation/desktop/shellDetection";
import { formatCurrency } from "../../foundation/format/numberFormat";
import { translate } from "../../foundation/i18n/i18n";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { serialAccess } from "../printing/deviceAccess";
import type { WeightUnit } from "../protocol/tillSchemas";
import { openScale, ScaleError, type ScaleSettings } from "./openScale";
import type { ScaleReading } from "./scaleLines";
import { scaleWeight, usableWeight } from "./weighModel";

type ScaleState = "off" | "connecting" | "live" | "choose" | "unsupported" | "error";

export type WeighDialogProps = {
  productName: string;
  weightUnit: WeightUnit;
  unitLabel: string;
  unitPrice: number;
  currency: string;
  scale: ScaleSettings | null;
  amountFor: (weight: number) => number;
  initialWeight?: number | null;
  onWeigh: (weight: number) => void;
  onCancel: () => void;
};

/** Weighs a product on the register's scale, or takes a typed weight. */
export function WeighDialog({
  productName,
  weightUnit,
  unitLabel,
  unitPrice,
  currency,
  scale,
  amountFor,
  initialWeight = null,
  onWeigh,
  onCancel,
}: WeighDialogProps) {
  const hasAccess = serialAccess() !== null;
  const [state, setState] = useState<ScaleState>(scale ? (hasAccess ? "connecting" : "unsupported") : "off");
  const [message, setMessage] = useState<string | null>(null);
  const [reading, setReading] = useState<ScaleReading | null>(null);
  const [typed, setTyped] = useState(initialWeight === null ? "" : initialWeight.toFixed(3));
  const closeScale = useRef<(() => void) | null>(null);
  const [attempt, setAttempt] = useState<{ mayAsk: boolean } | null>(
    scale && hasAccess ? { mayAsk: false } : null,
  );

  useEffect(() => {
    if (!scale || !attempt) return;
    let current = true;
    openScale(scale, (next) => current && setReading(next), attempt.mayAsk)
      .then((close) => {
        if (!current) {
          close();
          return;
        }
        closeScale.current = close;
        setState("live");
      })
      .catch((error: unknown) => {
        if (!current) return;
        if (error instanceof ScaleError && error.code === "not-chosen") setState("choose");
        else if (error instanceof ScaleError && error.code === "unsupported") setState("unsupported");
        else {
          setState("error");
          setMessage(error instanceof Error ? error.message : String(error));
        }
      });
    return () => {
      current = false;
      closeScale.current?.();
      closeScale.current = null;
    };
  }, [attempt, scale]);

  const fromScale = scaleWeight(reading, weightUnit);
  const weight = usableWeight(typed, reading, weightUnit);
  const add = () => {
    if (weight !== null) onWeigh(weight);
  };

  return (
    <Modal
      show
      onHide={onCancel}
      title={translate("pos.weigh.title", "Weigh {{name}}", { name: productName })}
      footer={
        <>
          <Button variant="secondary" onClick={onCancel}>
            {translate("label.cancel", "Cancel")}
          </Button>
          <Button disabled={weight === null} onClick={add}>
            {weight === null
              ? translate("pos.weigh.waiting", "Waiting for a weight")
              : translate("pos.weigh.add", "Add {{weight}} {{unit}} — {{amount}}", {
                  weight: weight.toFixed(3),
                  unit: unitLabel,
                  amount: formatCurrency(amountFor(weight), currency),
                })}
          </Button>
        </>
      }
    >
      <p className="text-muted">
        {translate("pos.weigh.price", "{{price}} per {{unit}}", {
          price: formatCurrency(unitPrice, currency),
          unit: unitLabel,
        })}
      </p>
      <div className="pos-weigh__scale mb-3" aria-live="polite">
        {state === "live" && fromScale !== null ? (
          <div>
            <span className="fs-3 fw-semibold">{`${fromScale.toFixed(3)} ${unitLabel}`}</span>{" "}
            <span className="text-muted">
              {reading?.stable
                ? translate("pos.weigh.settled", "Settled")
                : translate("pos.weigh.settling", "Settling…")}
            </span>
          </div>
        ) : null}
        {state === "live" && fromScale === null ? (
          <p>{translate("pos.weigh.put", "Put it on the scale.")}</p>
        ) : null}
        {state === "connecting" ? (
          <p>{translate("pos.weigh.connecting", "Connecting to the scale…")}</p>
        ) : null}
        {state === "unsupported" ? (
          <Alert tone="info">
            {isDesktopShell()
              ? translate(
                  "pos.weigh.unsupported_desktop",
                  "The desktop app cannot read a scale. Type the weight, or open the POS in Chrome or Edge to read it.",
                )
              : translate(
                  "pos.weigh.unsupported",
                  "This browser cannot reach a scale — open the POS in Chrome or Edge. Type the weight instead.",
                )}
          </Alert>
        ) : null}
        {state === "error" && message ? <Alert tone="error">{message}</Alert> : null}
        {state === "choose" ? (
          <Button variant="soft" onClick={() => setAttempt({ mayAsk: true })}>
            {translate("pos.weigh.connect", "Connect the scale")}
          </Button>
        ) : null}
      </div>
      <FormField
        label={
          scale
            ? translate("pos.weigh.or_type", "Or type the weight in {{unit}}", { unit: unitLabel })
            : translate("pos.weigh.type", "Weight in {{unit}}", { unit: unitLabel })
        }
      >
        <Input
          // eslint-disable-next-line no-restricted-syntax -- the typed weight is read with a comma or a point as its decimal (readTypedAmount), and refused when it is not a weight
          inputMode="decimal"
          value={typed}
          onChange={(event) => setTyped(event.target.value)}
          onKeyDown={(event) => {
            if (event.key !== "Enter") return;
            // The dialog closes on this key and the focus goes back to the tile that opened it;
            // without this the key's own click would land on that tile and open the dialog again.
            event.preventDefault();
            add();
          }}
        />
      </FormField>
    </Modal>
  );
}
