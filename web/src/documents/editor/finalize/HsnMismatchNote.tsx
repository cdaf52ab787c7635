import { translate } from "../../../foundation/i18n/i18n";
import { hsnMismatchText, type checkHsnRates } from "../checkHsnRates";

type HsnRateMismatch = Awaited<ReturnType<typeof checkHsnRates>>[number];

/** The lines taxed at a rate the GST schedule does not list for their HSN, and what to check. */
export function HsnMismatchNote({ mismatches }: { mismatches: readonly HsnRateMismatch[] }) {
  return (
    <div>
      <ul>
        {mismatches.map((mismatch) => (
          <li key={mismatch.index}>{hsnMismatchText(mismatch)}</li>
        ))}
      </ul>
      <p className="mb-0">
        {translate(
          "label.hsn_rate_mismatch_note",
          "Check the tax code on these lines. If the rate is right for your goods, finalize anyway — this is a guide, not a rule.",
        )}
      </p>
    </div>
  );
}
