import { useCallback, useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { formatLocaleNumber } from "../../foundation/format/numberFormat";
import { translate } from "../../foundation/i18n/i18n";
import { Alert } from "../../foundation/ui/Badge";
import { freeCall, freeKeys, currencyRateSchema, type CurrencyRate } from "../api/freeApi";
import { FreeToolPage, useSignedIn } from "../frame/FreeToolPage";
import { SignUpCard } from "../frame/SignUpCard";
import { useLatestRequest } from "./useLatestRequest";

type Query = { amount: string; from: string; to: string };

export function CurrencyConverter() {
  const { t, i18n } = useTranslation();
  const signedIn = useSignedIn();
  const [query, setQuery] = useState<Query>({ amount: "100", from: "EUR", to: "USD" });
  const [answer, setAnswer] = useState<CurrencyRate | null>(null);
  const [error, setError] = useState<string | null>(null);
  const { schedule } = useLatestRequest(350);

  const ask = useCallback(
    (next: Query) =>
      schedule(
        () =>
          freeCall(
            freeKeys.currencyRate(next.from, next.to, next.amount === "" ? "0" : next.amount),
            currencyRateSchema,
          ),
        (outcome) => {
          if (outcome.kind === "ok") {
            setAnswer(outcome.value);
            setError(null);
          } else if (outcome.kind === "failed") {
            setError(
              outcome.error ?? translate("free_fx.failed", "That did not work. Try again in a moment."),
            );
          } else {
            setError(translate("free_fx.offline", "We could not reach the server to get a rate."));
          }
        },
      ),
    [schedule],
  );

  useEffect(() => ask({ amount: "100", from: "EUR", to: "USD" }), [ask]);

  const change = (next: Query) => {
    setQuery(next);
    ask(next);
  };
  const codes = answer?.currencies ?? [...new Set([query.from, query.to])];
  const number = (value: number, min: number, max: number) =>
    formatLocaleNumber(value, { minimumFractionDigits: min, maximumFractionDigits: max }, i18n.language);

  const select = (id: string, label: string, value: string, onChange: (value: string) => void) => (
    <div className="col-sm fig-f">
      <label className="form-label" htmlFor={id}>
        {label}
      </label>
      <select
        id={id}
        className="form-select fig-in"
        value={value}
        onChange={(event) => onChange(event.target.value)}
      >
        {(codes.includes(value) ? codes : [value, ...codes]).map((code) => (
          <option key={code} value={code}>
            {code}
          </option>
        ))}
      </select>
    </div>
  );

  return (
    <FreeToolPage
      title={t("free_fx.title", { defaultValue: "Currency converter" })}
      intro={t("free_fx.intro", {
        defaultValue:
          "Convert at the European Central Bank's daily reference rate. No account, no card — and the date the rate was published is on the answer.",
      })}
      after={<SignUpCard className="mt-4" signedIn={signedIn} tone="standing" />}
    >
      {error && (
        <Alert tone="error" className="mb-3">
          {error}
        </Alert>
      )}
      <div className="card card-body">
        <div className="row g-3 align-items-end">
          <div className="col-sm fig-f">
            <label className="form-label" htmlFor="fx-amount">
              {t("free_fx.amount", { defaultValue: "Amount" })}
            </label>
            <input
              id="fx-amount"
              className="form-control fig-in"
              // eslint-disable-next-line no-restricted-syntax -- the amount is sent as typed, after typing stops, and the service reads it
              inputMode="decimal"
              autoComplete="off"
              value={query.amount}
              onChange={(event) => change({ ...query, amount: event.target.value })}
            />
          </div>
          {select("fx-from", t("free_fx.from", { defaultValue: "From" }), query.from, (from) =>
            change({ ...query, from }),
          )}
          <div className="col-sm-auto">
            <button
              type="button"
              className="btn btn-outline-secondary"
              onClick={() => change({ ...query, from: query.to, to: query.from })}
            >
              {t("free_fx.swap", { defaultValue: "Swap" })}
            </button>
          </div>
          {select("fx-to", t("free_fx.to", { defaultValue: "To" }), query.to, (to) =>
            change({ ...query, to }),
          )}
        </div>
        {answer && (
          <div className="mt-4" data-testid="fx-answer">
            <div className="fig-result-value">
              {number(answer.converted, 2, 2)} {answer.to}
            </div>
            <div>
              {t("free_fx.rate_line", {
                defaultValue: "1 {{from}} = {{rate}} {{to}}",
                from: answer.from,
                rate: number(answer.rate, 4, 6),
                to: answer.to,
              })}
            </div>
            <p className="small text-muted mb-0">
              {answer.date
                ? t("free_fx.as_of", {
                    defaultValue: "{{source}} reference rate, published {{date}}.",
                    source: answer.source,
                    date: answer.date,
                  })
                : t("free_fx.source_only", {
                    defaultValue: "{{source}} reference rate.",
                    source: answer.source,
                  })}{" "}
              {t("free_fx.not_a_quote", {
                defaultValue: "A reference rate is not what a bank or a card will actually charge you.",
              })}
            </p>
          </div>
        )}
      </div>
    </FreeToolPage>
  );
}
