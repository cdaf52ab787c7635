import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { FormField } from "../../foundation/ui/FormField";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { cardTerminalsQuery, type RegisterSettingsAnswer } from "../api/registers";
import type { CardTerminal } from "../protocol/registerSettings";

export type CardTerminalChoiceProps = {
  terminal: CardTerminal | null;
  extensions: RegisterSettingsAnswer["options"]["cardTerminalExtensions"];
  onChange: (terminal: CardTerminal | null) => void;
};

/** The provider whose terminals are offered: the stored terminal's, the only one, else the one chosen. */
export function terminalProvider(
  terminal: CardTerminal | null,
  extensions: readonly { value: string }[],
  chosen: string,
): string {
  if (terminal) return terminal.extensionId;
  if (extensions.length === 1) return extensions[0]?.value ?? "";
  return chosen;
}

/** Which card reader the till charges, from the provider's terminals. */
export function CardTerminalChoice({ terminal, extensions, onChange }: CardTerminalChoiceProps) {
  const { t } = useTranslation();
  const [chosenProvider, setChosenProvider] = useState("");
  const provider = terminalProvider(terminal, extensions, chosenProvider);
  const terminals = useQuery({ ...cardTerminalsQuery(provider), enabled: provider !== "" });

  if (extensions.length === 0) {
    return (
      <p className="text-muted">
        {t(
          "pos.settings.no_terminal_extension",
          "Cards are taken on a separate machine and recorded on the POS. To charge a card reader from the POS, switch on its extension (Stripe Terminal) under",
        )}{" "}
        <Link to="/settings/integrations/$type" params={{ type: "stripe_terminal" }}>
          {t("pos.settings.extensions", "Extensions")}
        </Link>
        .
      </p>
    );
  }

  const listed = terminals.data ?? [];
  const options = listed.map((entry) => ({
    value: entry.id,
    label: entry.status ? `${entry.label} (${entry.status})` : entry.label,
  }));
  // A stored terminal the provider no longer lists stays shown under its stored label.
  if (
    terminal &&
    terminal.extensionId === provider &&
    !listed.some((entry) => entry.id === terminal.terminalId)
  ) {
    options.unshift({ value: terminal.terminalId, label: terminal.label });
  }

  return (
    <>
      {extensions.length > 1 && (
        <FormField label={t("pos.settings.terminal_provider", "Card terminal provider")}>
          <NativeSelect
            value={provider}
            onChange={(value) => {
              setChosenProvider(value);
              onChange(null);
            }}
            placeholder={t("pos.settings.choose_provider", "Choose the provider")}
            options={extensions}
          />
        </FormField>
      )}
      <FormField
        label={t("pos.settings.card_terminal", "Card terminal")}
        error={terminals.isError ? terminals.error.message : undefined}
        help={t(
          "pos.settings.card_terminal_help",
          "The POS sends each card payment to this terminal and completes the sale when the provider confirms it. Without one, the card is taken on a separate machine and recorded.",
        )}
      >
        <NativeSelect
          value={terminal?.extensionId === provider ? terminal.terminalId : ""}
          disabled={provider === ""}
          onChange={(value) => {
            if (value === "") return onChange(null);
            const option = options.find((entry) => entry.value === value);
            const found = listed.find((entry) => entry.id === value);
            onChange({
              extensionId: provider,
              terminalId: value,
              label: found?.label ?? option?.label ?? value,
            });
          }}
          placeholder={
            terminals.isFetching
              ? t("label.loading", "Loading…")
              : t("pos.settings.no_terminal", "None — taken on a separate machine")
          }
          options={options}
        />
      </FormField>
    </>
  );
}
