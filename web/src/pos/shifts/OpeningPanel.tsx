import "./shifts.css";
import { useState } from "react";
import { translate } from "../../foundation/i18n/i18n";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { readTypedAmount } from "./cashCount";
import { useOnePress } from "../../foundation/actions/useOnePress";
import { roundMoney } from "../../foundation/format/money";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type OpeningPanelProps = {
  registerName: string;
  defaultOpeningFloat: number | null;
  /** Answers a message when the register did not open. */
  openShift: (openingFloat: number) => Promise<string | null>;
};

/** Opens the register's shift with the cash counted in the drawer. */
export function OpeningPanel({ registerName, defaultOpeningFloat, openShift }: OpeningPanelProps) {
  const [amount, setAmount] = useState(defaultOpeningFloat === null ? "" : defaultOpeningFloat.toFixed(2));
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);

  const openPress = useOnePress();
  const open = () =>
    openPress.run(async () => {
      setBusy(true);
      setError(null);
      const typed = readTypedAmount(amount);
      const message = await openShift(typed === null ? 0 : roundMoney(typed));
      setBusy(false);
      setError(message);
    });

  return (
    <section className="pos-opening card p-4 mx-auto">
      <h2 className="h4">{translate("pos.open.title", "Open {{name}}", { name: registerName })}</h2>
      <p className="text-muted">
        {translate(
          "pos.open.text",
          "Count the cash in the drawer before the first sale. Closing counts back from this.",
        )}
      </p>
      <FormField label={translate("pos.open.cash", "Cash in the drawer")}>
        <NumberInput
          className="qv-amount"
          value={amount}
          onChange={(event) => setAmount(event.target.value)}
        />
      </FormField>
      {error ? <Alert tone="error">{error}</Alert> : null}
      <Button loading={busy} onClick={() => void open()}>
        {translate("pos.open.submit", "Open the register")}
      </Button>
    </section>
  );
}
