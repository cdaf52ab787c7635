import { useEffect, useRef, useState } from "react";
import { useTranslation } from "react-i18next";
import { translate } from "../../foundation/i18n/i18n";
import { Alert } from "../../foundation/ui/Badge";
import { hsnLevelLabel } from "../../shared/hsn/HsnRateHint";
import {
  freeCall,
  freeHsnPaths,
  hsnRateAnswerSchema,
  hsnSearchSchema,
  type HsnRateAnswer,
  type HsnSearchAnswer,
} from "../api/freeApi";
import { formatPercent } from "../calculators/controls";
import { FreeToolPage, useSignedIn } from "../frame/FreeToolPage";
import { SignUpCard } from "../frame/SignUpCard";
import { gstCalculatorLink } from "./gstCalculatorLink";
import { useLatestRequest } from "./useLatestRequest";

type HsnCode = HsnSearchAnswer["codes"][number];

const failedText = () => translate("free_hsn.failed", "That did not work. Try again in a moment.");

function RateAnswer({ code, answer }: { code: string; answer: HsnRateAnswer }) {
  const { t, i18n } = useTranslation();
  const percent = (rate: string | number) => formatPercent(Number(rate), i18n.language);
  const calculate = (rate: string | number) => (
    <a href={gstCalculatorLink(rate)}>
      {t("free_hsn.calculate", { defaultValue: "Calculate GST at {{rate}}", rate: percent(rate) })}
    </a>
  );
  if (!answer.imported) {
    return (
      <p>
        {t("free_hsn.rates_unavailable", {
          defaultValue: "Rates are not available right now. Please try again later.",
        })}
      </p>
    );
  }
  if (!answer.found) {
    return (
      <p>
        {t("free_hsn.no_rate", { defaultValue: "The GST rate notifications list no rate for this code." })}
      </p>
    );
  }
  return (
    <>
      {answer.inherited && answer.matchedPrefix && (
        <p data-testid="hsn-inherited">
          {t("free_hsn.inherited", {
            defaultValue:
              "There is no entry for {{code}} itself. This is the rate for {{level}} {{prefix}}{{name}}, which it falls under.",
            code,
            level: hsnLevelLabel(answer.matchedDigits ?? null, t),
            prefix: answer.matchedPrefix,
            name: answer.matchedDescription ? ` (${answer.matchedDescription})` : "",
          })}
        </p>
      )}
      {answer.rate === null || answer.rate === undefined ? (
        <>
          <p>
            {t("free_hsn.several", {
              defaultValue:
                "This code carries more than one rate. Which one applies depends on exactly what you sell:",
            })}
          </p>
          <ul className="list-unstyled" data-testid="hsn-options">
            {answer.options.map((option, index) => (
              <li key={`${option.rate}-${index}`} className="mb-3">
                <div className="fig-result-value">{percent(option.rate)}</div>
                <div>{option.description}</div>
                {option.excludes && (
                  <div className="small text-muted">
                    {t("free_hsn.excludes", { defaultValue: "Except: {{text}}", text: option.excludes })}
                  </div>
                )}
                {calculate(option.rate)}
              </li>
            ))}
          </ul>
        </>
      ) : (
        <>
          <div className="fig-result-value display-6" data-testid="hsn-rate">
            {percent(answer.rate)}
          </div>
          <p>{calculate(answer.rate)}</p>
        </>
      )}
    </>
  );
}

/** Search the HSN and SAC codes and see the GST rate a code carries. */
export function HsnCodeFinder() {
  const { t } = useTranslation();
  const signedIn = useSignedIn();
  const [text, setText] = useState("");
  const [results, setResults] = useState<HsnCode[]>([]);
  const [searched, setSearched] = useState("");
  const [imported, setImported] = useState(true);
  const [picked, setPicked] = useState<HsnCode | null>(null);
  const [rate, setRate] = useState<HsnRateAnswer | null>(null);
  const [error, setError] = useState<string | null>(null);
  const search = useLatestRequest(300);
  const rateNumber = useRef(0);
  const alive = useRef(true);
  useEffect(() => {
    alive.current = true;
    return () => {
      alive.current = false;
    };
  }, []);

  const type = (value: string) => {
    setText(value);
    const query = value.trim();
    if (query === "") {
      search.cancel();
      setResults([]);
      setSearched("");
      return;
    }
    search.schedule(
      () => freeCall(freeHsnPaths.codes(query), hsnSearchSchema),
      (outcome) => {
        if (outcome.kind === "ok") {
          setResults(outcome.value.codes);
          setImported(outcome.value.imported);
          setSearched(query);
          setError(null);
        } else {
          setError(failedText());
        }
      },
    );
  };

  const pick = (code: HsnCode) => {
    setPicked(code);
    setRate(null);
    rateNumber.current += 1;
    const number = rateNumber.current;
    void freeCall(freeHsnPaths.rate(code.code), hsnRateAnswerSchema).then((outcome) => {
      if (!alive.current || number !== rateNumber.current) return;
      if (outcome.kind === "ok") {
        setRate(outcome.value);
        setError(null);
      } else {
        setError(failedText());
      }
    });
  };

  const kindLabel = (kind: string | null | undefined) =>
    kind === "services"
      ? t("free_hsn.service", { defaultValue: "Service (SAC)" })
      : t("free_hsn.goods", { defaultValue: "Goods (HSN)" });

  return (
    <FreeToolPage
      title={t("free_hsn.title", { defaultValue: "HSN and SAC code finder" })}
      intro={t("free_hsn.intro", {
        defaultValue:
          "Search by product, service or code, and see the GST rate it carries today. No account, no card.",
      })}
      after={<SignUpCard className="mt-4" signedIn={signedIn} tone="standing" />}
    >
      {error && (
        <Alert tone="error" className="mb-3">
          {error}
        </Alert>
      )}
      <div className="row g-4">
        <div className="col-md-6">
          <div className="card card-body">
            <label className="form-label fw-semibold" htmlFor="hsn-search">
              {t("free_hsn.search", { defaultValue: "What do you sell?" })}
            </label>
            <input
              id="hsn-search"
              type="search"
              className="form-control fig-in mb-3"
              autoComplete="off"
              placeholder={t("free_hsn.placeholder", { defaultValue: "rice, 1006, consulting…" })}
              value={text}
              onChange={(event) => type(event.target.value)}
            />
            {!imported ? (
              <p className="text-muted mb-0">
                {t("free_hsn.not_imported", {
                  defaultValue: "The code list is not available right now. Please try again later.",
                })}
              </p>
            ) : searched !== "" && results.length === 0 ? (
              <p className="text-muted mb-0">
                {t("free_hsn.no_match", {
                  defaultValue:
                    'Nothing matches "{{query}}". Try a broader word, or the first digits of the code.',
                  query: searched,
                })}
              </p>
            ) : (
              <div className="list-group fig-hsn-results">
                {results.map((code) => (
                  <button
                    key={code.code}
                    type="button"
                    className={
                      picked?.code === code.code
                        ? "list-group-item list-group-item-action active"
                        : "list-group-item list-group-item-action"
                    }
                    aria-pressed={picked?.code === code.code}
                    onClick={() => pick(code)}
                  >
                    <span className="fw-semibold me-2">{code.code}</span>
                    <span className="small me-2">{kindLabel(code.kind)}</span>
                    <span className="d-block small">{code.description}</span>
                  </button>
                ))}
              </div>
            )}
          </div>
        </div>
        <div className="col-md-6">
          <div className="card card-body" data-testid="hsn-rate-card">
            {picked === null ? (
              <p className="text-muted mb-0">
                {t("free_hsn.empty", {
                  defaultValue: "Search on the left, then pick a code to see its rate.",
                })}
              </p>
            ) : (
              <>
                <h2 className="h4">{picked.code}</h2>
                <p>{picked.description}</p>
                {rate === null ? (
                  <p className="text-muted">
                    {t("free_hsn.looking", { defaultValue: "Looking up the rate…" })}
                  </p>
                ) : (
                  <RateAnswer code={picked.code} answer={rate} />
                )}
                <p className="small text-muted mb-0">
                  {t("free_hsn.guide", {
                    defaultValue:
                      "From the GST rate notifications, for today. A guide, not advice: check the wording matches what you sell.",
                  })}
                </p>
              </>
            )}
          </div>
        </div>
      </div>
    </FreeToolPage>
  );
}
