/*
 * Holds one fixed career paragraph for each zodiac sign; nothing here is computed at run time.
 * Each entry is a run of adjacent string literals that the compiler joins into one literal. The
 * string_view points at that literal, so the text lasts for the whole program without any
 * allocation. Only an entry's position in the array ties it to its sign. The sign name above each
 * entry is just a comment the compiler never checks, so inserting or moving an entry shifts the
 * text of every later sign.
 */
#include "core/reading/ReadingTables.h"

// How people of each sign do at work, in SignNames order. Parts of a paragraph
// are joined by CR LF.
namespace ReadingTables {

// There are twelve initializers, from Aries at index 0 to Pisces at index 11. Only three entries
// hold CR LF: Aries and Leo split into two parts and Cancer into three, so splitting index 3 on CR
// LF gives three pieces; every other entry is a single part. Each literal piece ends with a space
// or a line break before the next piece, so words do not run together; keep that trailing space
// when editing. If SignCount were larger than twelve, the extra elements would be empty views; if
// it were smaller, the code would not compile.
const std::array<std::string_view, SignCount> CareerParagraphs{
    // Aries
    "One interesting feature about Arians is that they treat every new assignment as a race to "
    "be won. They start before the briefing is over and push hard through the first weeks. The "
    "ram's drive does not come in a steady stream, though: bursts of furious output are "
    "followed by spells of restlessness, and the careful sums, schedules and fine print tend "
    "to fall through the gaps.\r\n"
    "That is perhaps why Arians shine where a quick, bold start matters more than a long plan: "
    "launching a product, opening a new sales territory, emergency and rescue work, "
    "competitive sport, the armed forces or a newsroom on deadline. A team gains a tireless "
    "starter from them, provided someone else keeps the budget and the calendar.",
    // Taurus
    "Being adept at the art of both making and keeping money, Taureans are the colleagues a "
    "company trusts with its purse. The bull works at an unhurried pace, but once a target is "
    "set it is pursued to the end with a patience few can match, and the results arrive month "
    "after month with very little variation. Taureans ask many questions before they commit, "
    "read every contract twice and plan their moves well in advance. What they lack is a taste "
    "for novelty; bold experiments and sudden changes of course make them uneasy. Banking, "
    "accounting, property, purchasing, farming and the management of estates or stores all "
    "suit this steady, shrewd sign.",
    // Gemini
    "Gemini can be extremely talented actors, presenters and salespeople, for few signs find "
    "words as quickly or make friends as easily. The twins bring fresh ideas and a lively "
    "energy to any meeting, yet their interest drifts once a task turns routine, and deadlines "
    "slip when nobody checks in. Broadcasting, journalism, advertising, teaching and the "
    "travel trade reward their quick wit.",
    // Cancer
    "The Crab loves to act as a leader, but in a protective way rather than a commanding one: "
    "a Cancerian manager watches over the team and defends its people when trouble comes.\r\n"
    "Cancerians are creative by nature, though their ideas are practical ones that save money "
    "or make an office feel like home. Their instincts about people and deals are sharp, they "
    "hold on to a goal with great tenacity and their work keeps its quality season after "
    "season. They tire in a hectic setting, however, and rarely ask questions outside their "
    "own field.\r\n"
    "Thus, these people are well placed in banking, real estate, hotels, nursing, human "
    "resources and family businesses.",
    // Leo
    "Those born under this sign are generous with praise, time and energy, and they expect to "
    "be seen. Leos at work set the pace for everyone, throw themselves into ambitious goals "
    "and rarely lose heart, even after a setback. The lion's weak spots are cold analysis and "
    "small print: Leos trust their heart over the figures, take people at their word and are "
    "best kept away from the accounts.\r\n"
    "Leos would do well as inventors, designers, stage directors, performers and team leaders "
    "in fields where vision and presence count, and they thrive wherever their work is noticed "
    "and applauded, from the studio to the boardroom.",
    // Virgo
    "In the professional sphere, Virgos are the people who find the error everyone else "
    "missed. They think in clear logical steps, read situations shrewdly and keep their "
    "standards the same on a Monday morning as on a Friday night. Money in their care is "
    "counted twice, recorded and rarely wasted. They are less at ease with vague briefs or "
    "brainstorming sessions, where original ideas and gut feelings are wanted, and they may "
    "need a more driven colleague to keep a long project aimed at its goal, since their energy "
    "runs low when the work stretches on. Auditing, bookkeeping, editing, quality control, "
    "laboratory and pharmacy work, statistics and technical writing make the best use of a "
    "Virgo's exact mind and modest, reliable and orderly habits.",
    // Libra
    "In the professional sphere, Librans are the peacemakers and the stylists. They sense the "
    "mood of a room, soften quarrels before they grow and make clients feel welcome, and their "
    "eye for beauty and balance produces original designs. The scales, however, are happiest "
    "when someone else sets the goal: Librans weigh every option so long that decisions stall, "
    "they take people at face value, and ambition alone rarely gets them out of a comfortable "
    "chair. They do not enjoy budgets, detailed schedules or long strategies, and their output "
    "comes in fair but uneven stretches. Paired with an organized manager, they excel in "
    "interior and fashion design, mediation and negotiation, public relations, hospitality, "
    "customer service, the arts and any role where good manners and good taste are the product "
    "itself.",
    // Scorpio
    "It is truly a foolish person who underestimates a Scorpio at work. Behind a reserved face "
    "sits a sharp, logical mind that reads motives quickly, remembers every detail and plans "
    "several moves ahead. Scorpios set ambitious goals and pursue them with an intensity that "
    "can unsettle their colleagues, and their instincts about people and money are rarely "
    "wrong. Their curiosity goes deep rather than wide: they want to know how things really "
    "work and who stands to gain. They are not natural socializers, they prefer proven methods "
    "to untested novelties, and their energy comes and goes with their interest. Research, "
    "detective and intelligence work, surgery, psychology, forensic accounting, investment and "
    "crisis management all suit the scorpion, who works best with a clear mandate and the "
    "freedom to dig.",
    // Sagittarius
    "Having a Sagittarius in your office is like opening a window on a stuffy day. Sagittarians "
    "are cheerful, talkative and full of restless energy; they make friends in every department "
    "and keep a team laughing through the dullest week. Once they have agreed to a job they see "
    "it through, but at an uneven pace, brilliant one week and flat the next, and they need a "
    "goal they believe in before they start at all. They judge on impulse, say exactly what they "
    "think, overlook the motives of others and tend to leave the accounts in a muddle. They will "
    "not be kept at a desk for long: give them movement, new people and room to roam. Travel and "
    "tourism, sports coaching, outdoor and adventure work, teaching abroad, publishing, field "
    "sales and event hosting suit the archer, while a patient colleague looks after the "
    "paperwork and the budget.",
    // Capricorn
    "The professional sphere is what the Capricorn lives for. Like the goat of their sign, they "
    "climb: they set a long-term goal, draw up the plan, count the cost and keep going, one "
    "steady step after another, until the summit is reached. Capricorns are shrewd judges of a "
    "deal, good with figures and careful with resources, which makes them trusted keepers of "
    "budgets, contracts and schedules. They are not warm or chatty colleagues, they can seem "
    "cold to newcomers, and they value what has worked before over bright new ideas or hunches. "
    "Their stamina is limited, so they guard it with a routine and seldom waste effort on things "
    "that do not serve the goal. Management and administration, banking, accountancy, "
    "engineering, law, the civil service, construction and any long career with a clear ladder "
    "suit this sign, which often reaches the top simply by never stopping.",
    // Aquarius
    "Aquarians are humanitarians by nature, and they look for work that improves the lives of "
    "many people at once. They are full of unusual ideas, tireless in defending them and "
    "surprisingly methodical in turning them into plans that can be carried out. Their "
    "straightforward manner leaves little room for office politics; they say what they mean "
    "and expect the same from others. They are friendly with colleagues who share their cause "
    "and keep a polite distance from everyone else. Science and technology, engineering, "
    "invention, aviation, urban planning, charity and social reform work all suit the water "
    "bearer, who brings a team its vision and its long-range plan.",
    // Pisces
    "As people under the influence of this sign, Pisceans are gentle, imaginative and quick to "
    "feel what others feel. Their instincts are excellent and their ideas are original, but "
    "their drive is weak: they lose heart easily, tire quickly and drift from one mood to the "
    "next, and money slips through their fingers. In a team the fish is the kind listener and "
    "the source of inspiration. Art, music, photography, nursing, therapy, counseling and "
    "charity work suit them best, ideally beside a more organized colleague.",
};

} // namespace ReadingTables
