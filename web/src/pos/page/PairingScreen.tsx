import { useCallback, useEffect, useRef, useState } from "react";
import { Link } from "@tanstack/react-router";
import { translate } from "../../foundation/i18n/i18n";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { pairDevice } from "../protocol/tillRequest";
import { isTillHost, takePairingCode } from "../till/till";
import { setPosDevice, tillRecordsKept } from "../till/tillDevice";
import { useOnePress } from "../../foundation/actions/useOnePress";

/** Pairs this device to a register with the code a manager reads out, or the one in the address. */
export function PairingScreen() {
  const [code, setCode] = useState("");
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const submitted = useRef(false);

  const { run: runPair } = useOnePress();
  const pair = useCallback(
    (value: string) =>
      runPair(async () => {
        setBusy(true);
        setError(null);
        try {
          const answer = await pairDevice(value.trim());
          setPosDevice({
            secret: answer.secret,
            registerCode: answer.registerCode,
            deviceLabel: answer.device?.label ?? null,
          });
          await tillRecordsKept();
          window.location.reload();
        } catch (failure) {
          setBusy(false);
          setError(
            failure instanceof Error && failure.message
              ? failure.message
              : translate("pos.pair.failed", "This device could not be paired."),
          );
        }
      }),
    [runPair],
  );

  useEffect(() => {
    const fromAddress = takePairingCode();
    if (fromAddress === null || submitted.current) return;
    submitted.current = true;
    setCode(fromAddress);
    void pair(fromAddress);
  }, [pair]);

  return (
    <section className="pos-centered card p-4">
      <h1 className="h4">{translate("pos.pair.title", "This device is not paired to a register yet")}</h1>
      <p className="text-muted">
        {translate(
          "pos.pair.text",
          'A manager opens Point of sale → Registers in the app, chooses "Pair a device" on the register, and reads you the code.',
        )}
      </p>
      <form
        onSubmit={(event) => {
          event.preventDefault();
          if (code.trim() !== "") void pair(code);
        }}
      >
        <FormField label={translate("pos.pair.code", "Pairing code")}>
          <Input
            autoFocus
            maxLength={20}
            placeholder="ABCD-EFGH"
            autoCapitalize="characters"
            value={code}
            onChange={(event) => setCode(event.target.value.toUpperCase())}
          />
        </FormField>
        {error ? <Alert tone="error">{error}</Alert> : null}
        <Button type="submit" disabled={code.trim() === ""} loading={busy}>
          {translate("pos.pair.submit", "Pair this device")}
        </Button>
      </form>
      {isTillHost() ? null : (
        <p className="mt-3 mb-0">
          {translate("pos.pair.or", "Or, signed in to the app on this device:")}{" "}
          <Link to="/pos/registers">{translate("pos.pair.registers", "Go to registers")}</Link>
        </p>
      )}
    </section>
  );
}
