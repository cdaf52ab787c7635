import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { registerOptionsQuery } from "../../foundation/auth/registerOptions";
import { Alert } from "../../foundation/ui/Badge";
import { Modal } from "../../foundation/ui/Modal";
import { Checkbox } from "../../foundation/ui/Switch";
import { fetchRegimePreview, switchRegime } from "../api/companyLifecycle";
import {
  canSwitchRegime,
  codeLines,
  countryName as nameOfCountry,
  regimeName,
  type RegimePreview,
} from "../model/regimeSwitch";

export type RegimeSwitchModalProps = { onClose: () => void; onSwitched: () => void };

const noBoxes = [false, false, false];

/** Moves the company to another country's tax regime, after a preview and three confirmations. */
export function RegimeSwitchModal({ onClose, onSwitched }: RegimeSwitchModalProps) {
  const { t } = useTranslation();
  const options = useQuery({ ...registerOptionsQuery(), retry: false });
  const countries = options.data?.countries ?? [];
  const [country, setCountry] = useState("");
  const [preview, setPreview] = useState<RegimePreview | null>(null);
  const [loadingPreview, setLoadingPreview] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [boxes, setBoxes] = useState<boolean[]>(noBoxes);
  const [typed, setTyped] = useState("");
  const [running, setRunning] = useState(false);
  const name = nameOfCountry(countries, country);
  const preferred = countries.filter((choice) => choice.preferred);
  const others = countries.filter((choice) => !choice.preferred);

  const choose = async (code: string) => {
    setCountry(code);
    setPreview(null);
    setError(null);
    setBoxes(noBoxes);
    setTyped("");
    if (code === "") return;
    setLoadingPreview(true);
    try {
      const answer = await fetchRegimePreview(code);
      setPreview(answer);
    } catch {
      setError(t("label.switch_preview_failed", { defaultValue: "Could not load the switch preview." }));
    } finally {
      setLoadingPreview(false);
    }
  };

  const runSwitch = async () => {
    setRunning(true);
    setError(null);
    try {
      const outcome = await switchRegime(country);
      if (outcome.ok) onSwitched();
      else
        setError(
          outcome.error ?? t("label.switch_failed", { defaultValue: "The switch failed. Please try again." }),
        );
    } catch {
      setError(
        t("label.server_unreachable", { defaultValue: "Could not reach the server. Please try again." }),
      );
    } finally {
      setRunning(false);
    }
  };

  const enabled = canSwitchRegime({ preview, boxes, typed, countryName: name, running });
  const boxLabels = [
    t("label.i_understand_my_existing_tax_codes_and_d", {
      defaultValue: "I understand my existing tax codes and documents are kept unchanged.",
    }),
    t("label.i_understand_this_changes_tax_terminolog", {
      defaultValue: "I understand this changes tax terminology and reporting.",
    }),
    t("label.i_have_the_correct_tax_registration_for", {
      defaultValue: "I have the correct tax registration for {{name}}.",
      name,
    }),
  ];
  const footer = (
    <>
      <button type="button" className="btn btn-outline-secondary" onClick={onClose}>
        {t("label.cancel", { defaultValue: "Cancel" })}
      </button>
      <button type="button" className="btn btn-danger" disabled={!enabled} onClick={runSwitch}>
        {running
          ? t("label.switching", { defaultValue: "Switching…" })
          : t("label.switch_tax_regime", { defaultValue: "Switch tax regime" })}
      </button>
    </>
  );

  return (
    <Modal
      show
      onHide={onClose}
      size="lg"
      title={t("label.change_tax_regime", { defaultValue: "Change tax regime" })}
      footer={footer}
    >
      <p>
        {t("label.change_tax_regime_intro", {
          defaultValue:
            "Your tax regime follows your country. Changing it re-seeds your tax codes for the new country. Existing codes and documents are kept — new codes are added alongside.",
        })}
      </p>
      <div className="mb-3">
        <label className="form-label" htmlFor="regime-switch-country">
          {t("label.new_country", { defaultValue: "New country" })}
        </label>
        <select
          id="regime-switch-country"
          className="form-select"
          value={country}
          onChange={(event) => void choose(event.target.value)}
        >
          <option value="">{t("label.select_a_country", { defaultValue: "— Select a country —" })}</option>
          {preferred.length > 0 && (
            <optgroup label={t("label.common", { defaultValue: "Common" })}>
              {preferred.map((choice) => (
                <option key={choice.value} value={choice.value}>
                  {choice.label}
                </option>
              ))}
            </optgroup>
          )}
          <optgroup label={t("label.all_countries", { defaultValue: "All countries" })}>
            {others.map((choice) => (
              <option key={choice.value} value={choice.value}>
                {choice.label}
              </option>
            ))}
          </optgroup>
        </select>
      </div>
      {loadingPreview && <p>{t("label.loading_preview", { defaultValue: "Loading preview…" })}</p>}
      {error && <Alert tone="error">{error}</Alert>}
      {preview?.noChange && (
        <Alert tone="info">
          {t("label.regime_no_change", {
            defaultValue:
              "{{name}} keeps your current regime ({{regime}}) and its tax codes are already set up — nothing to change.",
            name,
            regime: regimeName(preview.currentRegime),
          })}
        </Alert>
      )}
      {preview && !preview.noChange && (
        <>
          <Alert tone="warning">
            <p className="mb-1">
              {t("label.this_will_change_your_tax_setup", {
                defaultValue: "This will change your tax setup:",
              })}
            </p>
            <ul className="mb-0">
              <li>
                {t("label.regime", { defaultValue: "Regime: " })}
                <strong>{regimeName(preview.currentRegime)}</strong>
                {" → "}
                <strong>{regimeName(preview.targetRegime)}</strong>
              </li>
              {codeLines(preview, name).map((line) => (
                <li key={line}>{line}</li>
              ))}
              <li>
                {t("label.tax_terminology_and_company_identifier_f", {
                  defaultValue: "Tax terminology and company identifier fields will change to match.",
                })}
              </li>
            </ul>
          </Alert>
          {boxLabels.map((label, index) => (
            <Checkbox
              key={index}
              label={label}
              checked={boxes[index] === true}
              onChange={(event) =>
                setBoxes((current) =>
                  current.map((value, at) => (at === index ? event.target.checked : value)),
                )
              }
            />
          ))}
          <div className="mt-3">
            <label className="form-label" htmlFor="regime-switch-name">
              {t("label.type_to_confirm_prefix", { defaultValue: "Type " })}
              <strong>{name}</strong>
              {t("label.type_to_confirm_suffix", { defaultValue: " to confirm" })}
            </label>
            <input
              id="regime-switch-name"
              className="form-control"
              autoComplete="off"
              placeholder={name}
              value={typed}
              onChange={(event) => setTyped(event.target.value)}
            />
          </div>
        </>
      )}
    </Modal>
  );
}
